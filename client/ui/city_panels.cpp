/*
 * Turns a city's record into a text report, and the list of unit types into a panel whose entries
 * send a build order. Both look records up by number in the tables of the client state, with
 * default records standing in for numbers that have no entry. Nothing is changed here when the
 * player picks a unit: the choice only goes to the server as a line of text.
 */
#include "client/ui/city_panels.h"

#include <ranges>

#include "base/tables.h"
#include "client/net/connection.h"
#include "client/state/queries.h"
#include "client/ui/message_box.h"
#include "client/ui/panel.h"
#include "data/quoted_text.h"
#include "data/rules.h"
#include "platform/video.h"

namespace Vor_Ui {

using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Data_Client;
using namespace Vor_Panel;

namespace {

// The panel opens under the pointer, not beside it.
constexpr Point build_panel_offset{50, 50};

// The name is a view and owns no text, so use a Production before the tables change.
struct Production {
    std::string_view name;
    int cost;
};

const Building& building_at(const ClientState& state, int number) {
    return entry_or(state.buildings, number, default_building);
}

// The build_id counts in one of two tables, and build_type says which: id 3 is building 3 for
// builds_building and unit type 3 otherwise.
Production production_of(const ClientState& state, const City& city) {
    if (city.build_type == builds_building) {
        const Building& building = building_at(state, city.build_id);
        return {building.name, building.cost};
    }
    const Proto& proto = entry_or(state.protos, city.build_id, default_proto);
    return {proto.name, proto.shield_cost};
}

// Each technology has a mask of the players who know it. With required 5 and my_id 2, bit 2 of
// entry 5 decides; a requirement without an entry counts as unknown.
bool can_build(const ClientState& state, const Proto& proto) {
    const Mask* knowers = entry_at(state.game.tech, proto.required);
    const bool known = proto.required == no_tech_required || (knowers && has_bit(*knowers, state.my_id));
    return known && has_bit(proto.available_to, own_race(state));
}

void send_build_proto(const ClientState& state, int city_id, std::string_view name) {
    Vor_Client::send_to_server(state, fmt::format("build_proto {}{}", city_id, quoted_text(name)));
}

} // namespace

void city_info_box(ClientState& state, const City& city) {
    std::string text = fmt::format("name : {}\nbuildings : \n", city.name);
    for (const int number : city.building | std::views::reverse)
        text += fmt::format(" {}\n", building_at(state, number).name);

    const Production production = production_of(state, city);
    text += fmt::format("current build : {}\nfood stored : {}\nshield stored : {} / {}\n", production.name,
                        city.food, city.shield, in_shields(production.cost));
    message_box(state, std::move(text));
}

void city_build_panel(ClientState& state, int city_id) {
    std::vector<Entry> entries;
    for (const Proto& proto : state.protos) {
        if (!can_build(state, proto)) continue;
        // The action keeps the city's number, not a reference to its record, because records can
        // change while the panel is open.
        entries.push_back(
            {fmt::format("{} {}.{}.{}", proto.name, proto.attack, proto.defense, proto.movement),
             [&state, city_id, name = proto.name] { send_build_proto(state, city_id, name); }});
    }
    // With the pointer at (300, 200) the corner is (250, 150).
    const Point corner = FFI_SDL::get_mouse_state().position - build_panel_offset;
    run_panel(state, build_panel(state, corner, std::move(entries)));
}

} // namespace Vor_Ui
