/*
 * Passes advertising calls to the bound service and writes trace lines for them. Requests are
 * traced before they are forwarded, while a status query is traced afterwards because its line
 * carries the answer. Handlers get the object through layer(), which binds it first; the methods
 * use the service and trace pointers unchecked.
 */
#include "ads/layer.hpp"

#include "engine/number.hpp"
#include "engine/world.hpp"

namespace tb::ads {

std::string_view status_word(InterstitialStatus status) {
  return status == InterstitialStatus::ready ? "Ready" : "Not Ready";
}

void AdLayer::init(std::string_view app_id) {
  emit("init " + std::string(app_id));
  service_->init(app_id);
}

void AdLayer::interstitial_load() {
  emit("interstitial_load");
  service_->interstitial_load();
}

InterstitialStatus AdLayer::interstitial_status() {
  InterstitialStatus status = service_->interstitial_status();
  emit("interstitial_status " + std::string(status_word(status)));
  return status;
}

void AdLayer::interstitial_show() {
  emit("interstitial_show");
  service_->interstitial_show();
}

bool AdLayer::show_interstitial_if_ready() {
  if (interstitial_status() != InterstitialStatus::ready) return false;
  interstitial_show();
  return true;
}

void AdLayer::banner_add(std::string_view unit_id, int size_code, double x, double y) {
  emit("banner_add " + std::string(unit_id) + ' ' + std::to_string(size_code) + ' ' + format_number(x) +
       ' ' + format_number(y));
  banner_known_ = true;
  banner_x_ = x;
  banner_y_ = y;
  service_->banner_add(unit_id, size_code, x, y);
}

void AdLayer::banner_move(double x, double y) {
  // Only the trace line is filtered; the service gets every move. After a banner_add at y 550, the
  // first move to y 0 is traced and repeats of it stay silent.
  if (!banner_known_ || !same(x, banner_x_) || !same(y, banner_y_))
    emit("banner_move " + format_number(x) + ' ' + format_number(y));
  banner_known_ = true;
  banner_x_ = x;
  banner_y_ = y;
  service_->banner_move(x, y);
}

void AdLayer::banner_remove() {
  emit("banner_remove");
  service_->banner_remove();
}

void AdLayer::rewarded_init(std::string_view unit_id) {
  emit("rewarded_init " + std::string(unit_id));
  service_->rewarded_init(unit_id);
}

void AdLayer::rewarded_show() {
  emit("rewarded_show");
  service_->rewarded_show();
}

AdLayer& layer(World& world) {
  AdLayer& l = world.get<AdLayer>();
  // Binds once, so later calls keep the remembered banner position and the same service.
  if (!l.bound()) l.bind(world.ad_service(), world.trace());
  return l;
}

}  // namespace tb::ads
