/*
 * Plays the part of an advertising network: each load or show request is logged with its tags, and
 * a few flags decide what may appear. Interstitials and rewarded videos share one card slot, timed
 * from open_card(). No timer runs; a card expires only when view() is called, and close_card()
 * goes through view() to apply the same timing.
 */
#include "platform/common/simulated_network.hpp"

namespace tb::ads {

namespace {
// Set on every request the adapter makes; nothing in the app can turn it off.
constexpr RequestTags kChildSafe{.child_directed = true, .non_personalised = true};
}  // namespace

void SimulatedNetwork::request(AdRequest::What what, std::string_view unit) {
  requests_.push_back({what, std::string(unit), kChildSafe});
}

void SimulatedNetwork::init(std::string_view app_id) {
  // Kept for interstitial_load(), which is given no unit; init() has to come first for its request
  // to name one.
  init_unit_ = std::string(app_id);
  request(AdRequest::What::init, app_id);
}

void SimulatedNetwork::interstitial_load() {
  // Interstitials use the initialisation identifier's unit.
  request(AdRequest::What::interstitial, init_unit_);
  shown_since_load_ = false;
}

InterstitialStatus SimulatedNetwork::interstitial_status() {
  // Read afresh on each call, so turning the fill off makes a loaded interstitial unavailable, and
  // turning it on again restores it.
  return fill_ && !shown_since_load_ ? InterstitialStatus::ready : InterstitialStatus::not_ready;
}

void SimulatedNetwork::interstitial_show() {
  if (interstitial_status() != InterstitialStatus::ready) return;
  shown_since_load_ = true;
  open_card(Card::interstitial);
}

void SimulatedNetwork::banner_add(std::string_view unit_id, int, double x, double y) {
  request(AdRequest::What::banner, unit_id);
  banner_ = true;
  banner_x_ = x;
  banner_y_ = y;
}

void SimulatedNetwork::banner_move(double x, double y) {
  banner_x_ = x;
  banner_y_ = y;
}

void SimulatedNetwork::banner_remove() { banner_ = false; }

void SimulatedNetwork::rewarded_init(std::string_view unit_id) {
  request(AdRequest::What::rewarded_init, unit_id);
  rewarded_ready_ = true;
}

void SimulatedNetwork::rewarded_show() {
  // Without initialisation or advertisements there is simply no video.
  if (!rewarded_ready_ || !fill_) return;
  request(AdRequest::What::rewarded, "");
  open_card(Card::rewarded);
}

void SimulatedNetwork::open_card(Card card) {
  // Replaces a card already showing and starts the time again.
  card_ = card;
  card_since_ = now();
}

SimulatedNetwork::View SimulatedNetwork::view() {
  double age = now() - card_since_;
  // Expiry comes before the view is filled in: a card opened at second 100 can be closed from 105,
  // and at 115 is reported as gone and not closable.
  if (card_ != Card::none && now_ && age >= kCardClosesAfter) card_ = Card::none;
  View v;
  v.banner = banner_;
  v.banner_x = banner_x_;
  v.banner_y = banner_y_;
  v.card = card_;
  v.card_closable = card_ != Card::none && age >= kCloseWorksAfter;
  return v;
}

bool SimulatedNetwork::close_card() {
  if (!view().card_closable) return false;
  card_ = Card::none;
  return true;
}

}  // namespace tb::ads
