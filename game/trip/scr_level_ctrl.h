#pragma once
// The trip controller: the one object ("level_ctrl") that outlives scene loads during a trip.
// It draws the six departments of the trip and holds the cart's goods.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "game/department/department_table.h"
#include "game/trip/department_entry.h"
#include "game/trip/trip_records.h"

class scr_level_ctrl : public engine::Component {
    ENGINE_CLASS(scr_level_ctrl)

  public:
    std::vector<lvlDetails> lvl_details;
    std::vector<CartItem> cart_item;
    std::array<int, 6> activ_level{0, 0, 0, 0, 0, 0};
    static engine::Ref<scr_level_ctrl> inst_level_ctrl;

    void awake() override;
    void start() override;

    // Starts the billing walk when every department on the list is finished.
    void fn_billing();

    // The live trip controller, through the object "level_ctrl"; nullptr outside a trip.
    static scr_level_ctrl* find(engine::World& world);

    // Adds one good to the cart and marks the department `level_name` finished. False, with
    // a log line, when there is no trip (a department entered on its own).
    static bool add_goods_to_cart(engine::World& world, const engine::Sprite* sprite, float size,
                                  const engine::AudioClip* clip, std::string_view level_name);

    // Level name of a record: its name without the "img_" prefix ("" when too short).
    static std::string_view level_name_of(const lvlDetails& record);

  private:
    void draw_departments();
    void read_departments();
    // The table of departments, read at the draw: level names that no row names are
    // logged, since such a department could never be finished.
    std::vector<DepartmentRow> departments_;
    bool is_live_ = false;
};
