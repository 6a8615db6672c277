// The help pages of the information screen: a help button opens three pages
// for a parent that a next button cycles through; a close button hides them.
// The page shown is the app's `sayfa`.
#include <array>
#include <string_view>

#include "engine/number.hpp"
#include "engine/world.hpp"
#include "menus/animations.hpp"
#include "menus/menus.hpp"
#include "menus/pieces.hpp"
#include "menus/settings_screens.hpp"
#include "state/app_state.hpp"
#include "ui/listed.hpp"
#include "ui/touch.hpp"

namespace tb::menus {
namespace {

// In front of the tour; the page buttons in front of the page.
constexpr double kHelpButtonDepth = -52, kPageDepth = -60, kPageButtonDepth = -62;
constexpr double kPages = 3;

// The help pages' kinds, by name.

inline constexpr std::string_view kHelpButton = "o_yardim_duss", kPage = "taniitim_sayfalar",
                                  kNextPage = "diger_sayfaya", kClosePages = "sayfa_kapat";

Kind help_button(World& world) {
  Kind k = ui::element(world, animations(), kHelpButton, kHelpButton, kHelpButtonDepth);
  k.press = [page = world.kind_id(kPage), next = world.kind_id(kNextPage),
             close = world.kind_id(kClosePages), self = world.kind_id(kHelpButton)](World& w, Object&) {
    app(w).sayfa = 1;
    w.activate_every(page);
    w.activate_every(next);
    w.activate_every(close);
    w.deactivate_every(self);
  };
  ui::takes_touches(k);
  return k;
}

Kind page_display(World& world) {
  Kind k = ui::element(world, animations(), kPage, "t1", kPageDepth);
  chain(k.create, [](World& w, Object& o) {
    app(w).sayfa = 0;
    o.look.alpha = 0;
  });
  chain(k.step, [pages = world.pictures(std::array<std::string_view, 3>{"t1", "t2", "t3"})](World& w, Object& o) {
    double& sayfa = app(w).sayfa;
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (same(sayfa, static_cast<double>(i + 1))) {
        if (o.look.sprite != w.sprite(pages[i])) w.set_picture(o, pages[i]);
        if (i == 0) o.look.alpha = 1;
      }
    if (above(sayfa, kPages)) sayfa = 1;  // shown from the next frame
  });
  return k;
}

// Both page buttons start shielded, until the help button opens the pages.
Kind page_button(World& world, std::string_view name) {
  Kind k = ui::element(world, animations(), name, name, kPageButtonDepth);
  chain(k.create, [self = world.kind_id(name)](World& w, Object&) { w.deactivate_every(self); });
  ui::takes_touches(k);
  return k;
}

}  // namespace

void register_help_pages(World& world) {
  world.define(help_button(world));
  world.define(page_display(world));

  Kind next = page_button(world, kNextPage);
  next.release = [page = world.kind_id(kPage)](World& w, Object&) {
    w.each(page, [&](Object&) { app(w).sayfa += 1; });
  };
  world.define(std::move(next));

  Kind close = page_button(world, kClosePages);
  close.press = [page = world.kind_id(kPage), next = world.kind_id(kNextPage),
                 help = world.kind_id(kHelpButton), self = world.kind_id(kClosePages)](World& w, Object&) {
    w.each(page, [&](Object& p) {
      app(w).sayfa = 0;
      p.look.alpha = 0;
    });
    w.activate_every(help);
    w.deactivate_every(page);
    w.deactivate_every(next);
    w.deactivate_every(self);
  };
  ui::takes_touches(close);
  world.define(std::move(close));
}

void place_help_pages(Room& room) {
  // The help button at the right edge under the tour's close button, where
  // no tour page has its title or words; the page below the tour's close
  // button, its own buttons on its bottom corners.
  room.add(kHelpButton, {745, 140});
  room.add(kPage, {392, 262});
  room.add(kNextPage, {610, 396});
  room.add(kClosePages, {176, 396});
}

}  // namespace tb::menus
