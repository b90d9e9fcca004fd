// Every department's good must be big enough to tap at the counter, yet small enough that a
// dozen still heap on the cart: each department puts its pictures into the cart at a size its
// rules fix (the daily products at a fixed multiple of the good's scale on the shelf), so only
// the pictures' documents and that scale can make the sizes meet. The pictures and sizes are
// read from the department scenes as the departments read them, and measured in the counter's
// cart.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/beverage/coolDrinks.h"
#include "game/counters/SCW_Candy.h"
#include "game/counters/SceneChangeWait.h"
#include "game/dress/scr_dress_ctrl.h"
#include "game/kitchen/ModeWiseAnimation.h"
#include "game/shelf/scr_dpCtrl.h"
#include "tests/game/checkout/checkout_fixture.h"

namespace {

using checkout_test::Counter;

// The longer side of a good on a screen 720 pixels high: a tap target of about a tenth of
// the height at least, and no taller than a fifth of the cart's heap.
constexpr float screen_height = 720;
constexpr float smallest = 70, largest = 130;

struct Good {
    std::string picture;  // content path: the sprite itself goes with its department's world
    float size;
};

std::vector<Good> at(float size, const std::vector<const engine::Sprite*>& pictures) {
    std::vector<Good> out;
    for (const engine::Sprite* s : pictures) out.push_back({s->path, size});
    return out;
}

// The sprites of the renderers on the children of `parent`.
std::vector<const engine::Sprite*> pictures_under(engine::World& w, const char* parent) {
    std::vector<const engine::Sprite*> out;
    if (engine::Object* p = w.find_any(parent))
        for (int k = 0; k < p->child_count(); ++k)
            if (auto* r = p->child(k)->get_component<engine::SpriteRenderer>())
                if (r->sprite) out.push_back(r->sprite);
    return out;
}

std::vector<const engine::Sprite*> one(const engine::Sprite* s) {
    return s ? std::vector<const engine::Sprite*>{s} : std::vector<const engine::Sprite*>{};
}

struct Department {
    const char* scene;
    // The cart pictures, each at the size the department passes to the cart.
    std::function<std::vector<Good>(engine::World&)> goods;
};

const Department departments[] = {
    {"Level_Toys", [](engine::World& w) { return at(2, pictures_under(w, "btn")); }},
    // Each shelf good goes in at its own scale on the shelf, a little larger.
    {"Level_DailyProducts",
     [](engine::World& w) {
         std::vector<Good> out;
         if (engine::Object* shelf = w.find_any("btn"))
             for (int k = 0; k < shelf->child_count(); ++k) {
                 const engine::Object* good = shelf->child(k);
                 if (auto* r = good->get_component<engine::SpriteRenderer>(); r && r->sprite)
                     out.push_back(
                         {r->sprite->path, scr_dpCtrl::cart_scale * good->transform.scale.x});
             }
         return out;
     }},
    {"Level_Candy",
     [](engine::World& w) {
         auto* c = w.find_component<SCW_Candy>(true);
         return at(0.15f, one(c ? c->sprCandy : nullptr));
     }},
    {"Cosmetics_",
     [](engine::World& w) {
         auto* c = w.find_component<SceneChangeWait>(true);
         return at(0.5f, one(c ? c->sprBevco : nullptr));
     }},
    {"Level_Dress",
     [](engine::World& w) {
         engine::Object* pack = w.find_any("pack");
         auto* r = pack ? pack->get_component<engine::SpriteRenderer>() : nullptr;
         return at(scr_dress_ctrl::pack_size, one(r ? r->sprite : nullptr));
     }},
    {"Level_Food",
     [](engine::World& w) {
         std::vector<const engine::Sprite*> out;
         if (auto* c = w.find_component<ModeWiseAnimation>(true))
             for (auto& shown : c->sp)
                 if (shown)
                     if (auto* r = shown->get_component<engine::SpriteRenderer>())
                         if (r->sprite) out.push_back(r->sprite);
         return at(1, out);
     }},
    {"Level_Veg", [](engine::World& w) { return at(0.5f, pictures_under(w, "bags")); }},
    // The packed ice cream of each flavour: entries 6 to 8 of its folder.
    {"Level_IceCream",
     [](engine::World& w) {
         auto all = w.assets().sprites_in_folder("art/icecream/pack");
         return at(0.2f, all.size() < 9
                             ? all
                             : std::vector<const engine::Sprite*>(all.begin() + 6, all.end()));
     }},
    {"Level_Cake",
     [](engine::World& w) { return at(0.5f, w.assets().sprites_in_folder("art/cake/packing")); }},
    {"Level_Beverages",
     [](engine::World& w) {
         std::vector<const engine::Sprite*> out;
         for (auto* c : w.find_components<coolDrinks>(true))
             if (auto* r = c->object().get_component<engine::SpriteRenderer>())
                 if (r->sprite) out.push_back(r->sprite);
         return at(1.5f, out);
     }},
};

TEST(GoodsOnScreen, EveryDepartmentsGoodIsATapTargetInTheCounterCart) {
    for (const Department& d : departments) {
        SCOPED_TRACE(d.scene);
        std::vector<Good> goods;
        {
            testing_support::Harness department;
            department->scenes().load_build_list();
            ASSERT_TRUE(department->scenes().load_now(d.scene));
            department.step();
            goods = d.goods(department.world());
        }
        ASSERT_FALSE(goods.empty()) << "no cart picture found";

        for (std::size_t from = 0; from < goods.size(); from += 12) {
            Counter c({.goods = 0});
            const std::size_t to = std::min(goods.size(), from + 12);
            for (std::size_t k = from; k < to; ++k) {
                CartItem item;
                item.img = c.w().assets().sprite(goods[k].picture);
                item.size = goods[k].size;
                c.trip().cart_item.push_back(item);
            }
            c.enter();
            const float pixels = screen_height / c.h().backend().screen_size().y;
            for (std::size_t k = from; k < to; ++k) {
                const int n = static_cast<int>(k - from) + 1;
                const engine::Rect box =
                    c.slot(n).get_component<engine::SpriteRenderer>()->bounds();
                const engine::Vec2 low = c.store().screen_of_world({box.x, box.y});
                const engine::Vec2 high =
                    c.store().screen_of_world({box.x + box.width, box.y + box.height});
                const float longer = std::max(high.x - low.x, high.y - low.y) * pixels;
                EXPECT_GE(longer, smallest) << goods[k].picture;
                EXPECT_LE(longer, largest) << goods[k].picture;
            }
        }
    }
}

}  // namespace
