#pragma once
// The way into a department for a play test: the floor, the first cart, the department put
// on this trip's list whatever the seed drew (swapped in for one that is), the walk to its
// door and the tap that opens it. Fails the test when the department's scene does not open.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace testing_support {

inline constexpr const char* floor_scene = "Cart_Selection+MainLevel";

inline void put_on_the_list(scr_level_ctrl& trip, std::string_view level_name) {
    lvlDetails* wanted = nullptr;
    for (lvlDetails& d : trip.lvl_details)
        if (scr_level_ctrl::level_name_of(d) == level_name) wanted = &d;
    ASSERT_NE(wanted, nullptr) << level_name;
    if (wanted->active) return;
    for (lvlDetails& d : trip.lvl_details)
        if (d.active) {
            d.active = false;
            break;
        }
    wanted->active = true;
}

// True once `scene` is open, entered through the door `level_name`.
inline bool enter_department(StoreDriver& store, std::string_view level_name,
                             std::string_view scene) {
    Harness& h = store.harness();
    h->scenes().load_build_list();
    if (!h->scenes().load_now(floor_scene)) return false;
    h.step(2);
    store.tap("Cart_1");
    store.run_until(
        "the shopping list goes away",
        [&] { return store.object("Button_R").active_in_hierarchy(); }, frames(8));
    put_on_the_list(store.component<scr_level_ctrl>("level_ctrl"), level_name);
    const float door_x = store.object(level_name).position().x;
    for (int i = 0; i < 12; ++i) {
        const float cart_x = store.object("Player_Trolly").position().x;
        if (std::fabs(cart_x - door_x) < 3.5f) break;
        store.tap(cart_x < door_x ? "Button_R" : "Button_L");
        h.run_seconds(1.5f);
    }
    store.tap(level_name);
    return store.run_until(
        "the door opens the department", [&] { return store.in_scene(scene); }, frames(8));
}

}  // namespace testing_support
