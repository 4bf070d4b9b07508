/*
 * Follows unit art from the INI text to the animation that a unit type is drawn with.
 * scan_all_units() turns the unit folders into a catalogue, and lookup_animation() searches it for
 * a type, loads the file and remembers the answer in state.animations, together with the reports
 * of files that failed. A test therefore writes its folders first, scans them into state.unit_art,
 * sets state.protos and only then looks types up. The speed in each INI file and the captured
 * console show which folder was used and which steps were taken.
 */
#include "client/art/catalogue.h"
#include "client/art/lookup.h"
#include "client_fixture.h"
#include "data/limits.h"
#include "platform/surfaces.h"
#include "tests/support/game_files.h"

namespace {

using namespace testing;
using namespace Vor_Art;
using namespace Vor_Base;
using namespace Vor_Data;
using namespace Vor_Test;

const std::string plain_ini =
    "[Speed]\nNormal Speed=225\nFast Speed=-3\n[Animations]\nBLANK=\nDEFAULT=A b.flc  \n"
    "[Timing]\nBLANK=0.5\nDEFAULT=2\n";

// Only the first match is replaced, so a key that stands in two sections needs enough text to tell
// them apart, as DEFAULT=2 does. Text that is not found makes replace() throw.
std::string edited(std::string_view from, std::string_view to) {
    return std::string(plain_ini).replace(plain_ini.find(from), from.size(), to);
}

TEST(UnitIni, GivesItsSixValuesAndPassesOverOtherText) {
    // Four things are passed over here: a note before the first section, an unknown key with an
    // empty line after it, blanks behind a section's name, and an unfinished section after the
    // last value. The first three fields keep their defaults, since the scan and not the INI text
    // fills them. The two spaces after A b.flc belong to the value.
    const std::string text = "; a note\n" + edited("[Timing]", "RUN=run.flc\n\n[Timing] \t") + "[Sounds";
    Parser in("", text);
    EXPECT_THAT(read_unit_ini(in), FieldsAre(-1, "", "", 225, -3, "", "A b.flc  ", 0.5, 2.0));
    EXPECT_FALSE(in.failure());
}

TEST(UnitIni, IsStrictAboutEverythingElse) {
    // Each edit breaks one rule and leaves the rest of the text valid. An empty line, harmless
    // before [Timing] in the test above, fails between the two speeds, and the last value needs
    // its line end.
    const std::pair<const char*, const char*> edits[] = {
        {"Normal Speed=", "Normal Speed ="},
        {"=225", "= 225"},
        {"Fast", "fast"},
        {"Fast", "\nFast"},
        {"-3", "+3"},
        {"[Animations]", "[Sounds]\n[Animations]"},
        {"[Timing]", "[Timing];"},
        {"0.5", ".5"},
        {"0.5", "1."},
        {"DEFAULT=2\n", "DEFAULT=2"},
    };
    for (const auto& [from, to] : edits) {
        const std::string text = edited(from, to);
        Parser in("", text);
        read_unit_ini(in);
        EXPECT_TRUE(in.failure()) << to;
    }
}

class UnitArt : public ClientTest {
protected:
    // The speed tells afterwards which folder was used.
    static void add_unit(const std::string& folder, const std::string& name, int speed) {
        // The INI file names idle.flc while the disk has Idle.FLC, so finding the animation
        // depends on a search that ignores case.
        write_file(fmt::format("{0}/{1}/{1}.Ini", folder, name), unit_ini(speed, "idle.flc"));
        write_file(fmt::format("{}/{}/Idle.FLC", folder, name),
                   numbered_flic({.directions = 1, .frames_per_direction = 1}));
    }

    // The console is replaced at each call and holds the output of this lookup alone. An empty one
    // afterwards means that the answer was remembered and nothing was searched or loaded. The
    // speed from the INI file arrives as the delay of the animation.
    int speed_of(int type) {
        int speed = 0;
        console = output_of([&] {
            speed = lookup_animation(state.animations, state.unit_art, state.protos, type).flic.delay;
        });
        return speed;
    }

    std::vector<std::string> methods_tried() const {
        std::vector<std::string> methods;
        for (const std::string& line : split_lines(console))
            if (line.starts_with("lookup animation with "))
                methods.push_back(line.substr(22, line.find(" method") - 22));
        return methods;
    }

    std::string console;
};

TEST_F(UnitArt, TheScanTakesFoldersWithAnIniOfTheirOwnNameNewestFirst) {
    // The name is split because the e after \xE9 would otherwise be read as another hex digit.
    add_unit("Art/Units",
             "F\xE9"
             "e",
             1);
    add_unit("civ3ptw/art/units", "Rider", 2);
    // None of these three counts as a unit: the first lies outside a unit folder, the second has
    // another name than its folder, and the third is itself a folder.
    write_file("Art/Units/loose.ini", "");
    write_file("Art/Units/Other/Rider.ini", "");
    write_file("Art/Units/Odd/Odd.INI/file", "");

    EXPECT_EQ(output_of([&] { state.unit_art = scan_all_units(); }),
              "scanning CIV3 units ... \nscanning unit : Fee\nscanning CIV3PTW units ... \nscanning unit : "
              "Rider\n");
    // The numbers follow the order of scanning, while the list runs the other way, so Rider with
    // number 2 comes first. The paths have the spelling that the scan uses, not the one on the
    // disk.
    EXPECT_THAT(state.unit_art,
                ElementsAre(FieldsAre(2, "Rider", R"(CIV3PTW\Art\Units)", 2, 1, "", "idle.flc", 0.5, 1),
                            FieldsAre(1,
                                      "F\xE9"
                                      "e",
                                      R"(art\units)", 1, _, _, _, _, _)));

    // One INI file that cannot be parsed fails the whole scan. The error names the file, and the
    // console has the place in it.
    write_file("Art/Units/Other/Other.ini", "");
    EXPECT_THAT(output_of([] {
                    EXPECT_EQ(error_of([] { scan_all_units(); }),
                              R"(art\units\Other\Other.INI: INI parser failed)");
                }),
                HasSubstr("parse error at (line 1, column 1)"));
}

TEST_F(UnitArt, AValueThatAnEntryKeepsHasALimitAndTheFileThatPassesItIsNamed) {
    const std::string longest(Vor_Config::max_ini_value, 'x');
    for (const std::string key : {"BLANK", "DEFAULT"}) {
        std::filesystem::remove_all("art");
        // unit_ini() leaves BLANK empty, so its value is inserted after the six characters of the
        // key, while for DEFAULT the five of a.flc are replaced.
        const auto write_value = [&](const std::string& value) {
            std::string ini = unit_ini(10, "a.flc");
            if (key == "BLANK")
                ini.replace(ini.find("BLANK=") + 6, 0, value);
            else
                ini.replace(ini.find("a.flc"), 5, value);
            write_file("art/units/A/A.ini", ini);
        };
        write_value(longest);
        output_of([&] { state.unit_art = scan_all_units(); });
        EXPECT_EQ(state.unit_art.at(0).*(key == "BLANK" ? &ProtoAnim::blank_file : &ProtoAnim::default_file),
                  longest);
        write_value(longest + 'x');
        output_of([&] {
            EXPECT_EQ(error_of([] { scan_all_units(); }),
                      fmt::format(R"(art\units\A\A.INI: its line {}= passes the limit of 1024 bytes)", key));
        });
    }
}

// Each is read whole, and twenty thousand folders may share one file.
TEST_F(UnitArt, AnIniFileIsWeighedByItsSizeBeforeItIsRead) {
    std::string ini = unit_ini(10, "a.flc");
    // Spaces after the last value are passed over, so the file can be filled to exactly the limit
    // and still be read.
    ini.resize(Vor_Config::max_ini_size, ' ');
    write_file("art/units/A/A.ini", ini);
    output_of([&] { EXPECT_THAT(scan_all_units(), SizeIs(1)); });
    write_file("art/units/A/A.ini", ini + ' ');
    output_of([&] {
        EXPECT_EQ(
            error_of([] { scan_all_units(); }),
            R"(art\units\A\A.INI: the file of 16385 bytes passes the limit of 16384 bytes for an INI file)");
    });
}

// The entries count with all that they keep, so the folder whose entry takes them past their limit is found
// by scanning once.
TEST_F(UnitArt, TheFoldersTogetherHaveALimitInBytesAndTheOneThatPassesItIsNamed) {
    for (const std::string name : {"A", "B", "C"})
        write_file(fmt::format("art/units/{0}/{0}.ini", name), unit_ini(10, "a.flc"));
    Account alone = unit_folders_account();
    std::vector<ProtoAnim> catalogue;
    output_of([&] { catalogue = scan_all_units(alone); });
    const std::int64_t three = alone.kept;
    EXPECT_GE(three, 3 * std::int64_t{sizeof(ProtoAnim)});

    // B's value grows to 1000 bytes and a fourth folder brings a name of 200, so an account that
    // counted only the entries themselves would fall short below.
    write_file("art/units/B/B.ini", unit_ini(10, std::string(1000, 'b')));
    const std::string long_name(200, 'L');
    write_file(fmt::format("art/units/{0}/{0}.ini", long_name), unit_ini(10, "a.flc"));
    alone = unit_folders_account();
    output_of([&] { catalogue = scan_all_units(alone); });
    EXPECT_GE(alone.kept, three + 1000 + 200) << "the names and values that the entries keep count";

    // The scan adds to what the account already holds. Starting at the limit less the cost of
    // these folders, it ends exactly on the limit. One byte more and the last folder scanned is
    // the one that fails. The list is newest first, so that is catalogue.front(), whatever order
    // the folders were read in.
    Account near_the_limit = unit_folders_account();
    near_the_limit.kept = Vor_Config::max_unit_folder_bytes - alone.kept;
    output_of([&] { scan_all_units(near_the_limit); });
    EXPECT_EQ(near_the_limit.kept, Vor_Config::max_unit_folder_bytes);

    near_the_limit.kept = Vor_Config::max_unit_folder_bytes - alone.kept + 1;
    output_of([&] {
        EXPECT_EQ(error_of([&] { scan_all_units(near_the_limit); }),
                  fmt::format(
                      R"(art\units\{0}\{0}.INI: the unit folders together pass the limit of 67108864 bytes)",
                      catalogue.front().name));
    });
}

TEST_F(UnitArt, FourMethodsAreTriedInOrderAndEachTypeOnlyOnce) {
    add_unit("art/units", "War Canoe", 10);
    add_unit("CIV3PTW/Art/Units", "War Canoe", 20);
    add_unit("CIV3PTW/Art/Units", "Scout", 30);
    std::string rules = sample_rules();
    write_file("vud3ovi.bic", rules.replace(rules.find("PRTO_Scout"), 10, "PRTO_Guide"));
    state.unit_art = scan_all_units();
    // Each type needs one method more than the one before. The first matches War Canoe by its key,
    // ignoring case and the underscore, before its name Scout is tried, and takes the newer
    // folder's 20. The second matches by name. The third is translated through the rules, where
    // PRTO_Guide belongs to Scout. The last matches nothing and takes the 10 of the first unit
    // found.
    state.protos = {{"Scout", "PRTO_war_CANOE"}, {"SCOUT", "x"}, {"Eclaireur", "PRTO_GUIDE"}, {"Unknown"}};

    EXPECT_EQ(speed_of(0), 20);
    EXPECT_THAT(console, StartsWith("lookup animation with CIV3PTW method ... \nproto name=\"Scout\""));
    EXPECT_EQ(speed_of(1), 30);
    EXPECT_THAT(methods_tried(), ElementsAre("CIV3PTW", "CIV3"));
    EXPECT_EQ(speed_of(2), 30);
    EXPECT_THAT(methods_tried(), ElementsAre("CIV3PTW", "CIV3", "Translate"));
    EXPECT_EQ(speed_of(3), 10);
    EXPECT_THAT(methods_tried(), ElementsAre("CIV3PTW", "CIV3", "Translate", "Rescue"));
    EXPECT_EQ(speed_of(0), 20);
    EXPECT_EQ(console, "");
}

TEST_F(UnitArt, TheRulesFileIsReadOnceARunAndNotAgainAfterItFails) {
    add_unit("art/units", "Spare", 10);
    state.unit_art = scan_all_units();
    state.protos = {{"A", "PRTO_A"}, {"B", "PRTO_B"}, {"C", "PRTO_C"}};
    for (const std::string& rules : {sample_rules(), std::string("BIC damaged")}) {
        write_file("vud3ovi.bic", rules);
        // Whether the rules file was read is remembered in here along with the animations, so
        // clearing it starts a new run in which the file is read once more.
        state.animations = {};
        int readings = 0;
        for (int type = 0; type < std::ssize(state.protos); ++type) {
            EXPECT_EQ(speed_of(type), 10);
            readings +=
                static_cast<int>(std::ranges::count(split_lines(console), "parsing file \"vud3ovi.bic\""));
        }
        EXPECT_EQ(readings, 1) << rules;
    }
}

TEST_F(UnitArt, FolderNamesAndTheFilesThatTheirIniNamesReachTheConsoleQuoted) {
    // These bytes are control codes to some terminals, so the console shows them as decimal
    // escapes: \x9B becomes \155. The \& keeps the 0 that follows \157 from being read as part of
    // the number. The reports further down keep the raw bytes.
    write_file("art/units/Sc\x9Bout/Sc\x9Bout.ini", unit_ini(10, "x\x9D"
                                                                 "0;T\x9C.flc"));
    write_file("art/units/Sc\x9Bout/x\x9D"
               "0;T\x9C.flc",
               "short");
    EXPECT_THAT(output_of([&] { state.unit_art = scan_all_units(); }),
                HasSubstr("scanning unit : \"Sc\\155out\"\n"));
    state.protos = {{"Sc\x9Bout"}};
    speed_of(0);
    const std::string path = R"("art\\units\\Sc\155out\\x\157\&0;T\156.flc)";
    EXPECT_THAT(console, HasSubstr("loading animation " + path + "\"\n"));
    EXPECT_THAT(state.animations.reports, ElementsAre("art\\units\\Sc\x9Bout\\x\x9D"
                                                      "0;T\x9C.flc: unexpected end of file"));
}

// The quit stays queued for the event loop, which the reading would otherwise keep waiting.
TEST_F(UnitArt, AQuitStopsTheReadingOfTheRulesFile) {
    add_unit("art/units", "Spare", 10);
    add_unit("art/units", "Guide", 20);
    std::string rules = sample_rules();
    // With these rules PRTO_Scout would translate to Guide and give 20. The 10 of Spare therefore
    // shows that the lookup went on without them after the quit.
    write_file("vud3ovi.bic", rules.replace(rules.find("Scout"), 5, "Guide"));
    state.unit_art = scan_all_units();
    state.protos = {{"Eclaireur", "PRTO_Scout"}};

    close_window();
    EXPECT_EQ(speed_of(0), 10);
    EXPECT_THAT(console, HasSubstr("lookup failed : vud3ovi.bic: stopped by a quit\n"));
    const std::optional<FFI_SDL::SDL_Event> queued = FFI_SDL::poll_event();
    ASSERT_TRUE(queued);
    EXPECT_EQ(FFI_SDL::event_type(*queued), FFI_SDL::sdl_quit);
}

TEST_F(UnitArt, TypesThatComeToOneFileShareOneLoadOfItAtEachSpeed) {
    add_unit("art/units", "Scout", 30);
    write_file("art/units/Guide/Guide.ini", unit_ini(30, R"(..\SCOUT\idle.flc)"));
    write_file("art/units/Rider/Rider.ini", unit_ini(40, R"(..\Scout\Idle.FLC)"));
    state.unit_art = scan_all_units();
    state.protos = {{"Scout"}, {"SCOUT"}, {"Guide"}, {"Rider"}};

    // Comparing addresses tells shared loads from separate ones, because state.animations keeps
    // the earlier surfaces alive. The first three types come to one file at speed 30 by different
    // spellings. Rider comes to the same file at 40 and needs a load of its own.
    std::vector<std::pair<::SDL_Surface*, int>> shown;
    const std::string traced = output_of([&] {
        for (int type = 0; type < std::ssize(state.protos); ++type) {
            const Animation& animation =
                lookup_animation(state.animations, state.unit_art, state.protos, type);
            shown.emplace_back(animation.frames.at(0).get(), animation.flic.delay);
        }
    });
    EXPECT_EQ(
        std::ranges::count_if(split_lines(traced),
                              [](const std::string& line) { return line.starts_with("loading animation "); }),
        2);
    EXPECT_THAT(shown, ElementsAre(Pair(NotNull(), 30), shown[0], shown[0], Pair(Ne(shown[0].first), 40)));
}

TEST_F(UnitArt, MissingFilesLeadOnAndATypeWithoutArtIsReportedOnce) {
    add_unit("art/units", "Spare", 10);
    add_unit("CIV3PTW/Art/Units", "Scout", 30);
    write_file("CIV3PTW/Art/Units/Scout/Idle.FLC", "damaged");
    state.unit_art = scan_all_units();
    state.protos[0].name = "Scout";
    EXPECT_EQ(speed_of(0), 10);
    // The missing rules file is only mentioned on the console, while the damaged animation also
    // goes into the reports.
    EXPECT_THAT(console, HasSubstr("failed : vud3ovi.bic: "));
    EXPECT_THAT(state.animations.reports,
                ElementsAre(R"(CIV3PTW\Art\Units\Scout\idle.flc: unexpected end of file)"));

    // The catalogue still lists Spare, but its files are gone. The failure is remembered for each
    // type, even for numbers such as 256 and -1, so the second lookup prints nothing.
    std::filesystem::remove_all("art");
    for (const int type : {1, 256, -1}) {
        speed_of(type);
        EXPECT_THAT(console, EndsWith(fmt::format("no animation for unit type {}\n", type)));
        speed_of(type);
        EXPECT_EQ(console, "");
    }

    state.unit_art.clear();
    // Type 2 has not been asked for before, so no remembered answer hides the empty catalogue.
    EXPECT_EQ(error_of([&] { speed_of(2); }), "the installation has no unit art");
}

// Every way of looking comes to the broken file of a scout; each type that does is drawn as the first unit
// found.
TEST_F(UnitArt, AFileThatCannotBeReadIsNamedOnceAndItsTypesTakeTheArtOfTheFirstUnitFound) {
    add_unit("art/units", "Spare", 10);
    add_unit("CIV3PTW/Art/Units", "Scout", 30);
    write_file("CIV3PTW/Art/Units/Scout/Idle.FLC", "damaged");
    write_file("CIV3PTW/Art/Units/Rider/Rider.ini", unit_ini(40, "gone.flc"));
    write_file("vud3ovi.bic", sample_rules());
    state.unit_art = scan_all_units();
    state.protos = {{"Scout", "PRTO_Scout"}, {"Eclaireur", "PRTO_Scout"}, {"SCOUT"}, {"Rider"}};

    std::string traced;
    for (int type = 0; type < std::ssize(state.protos); ++type) {
        EXPECT_EQ(speed_of(type), 10) << type;
        traced += console;
    }
    EXPECT_THAT(state.animations.reports,
                ElementsAre(R"(CIV3PTW\Art\Units\Scout\idle.flc: unexpected end of file)",
                            R"(CIV3PTW\Art\Units\Rider\gone.flc: there is no such file)"));
    const auto lines_naming = [&](std::string_view file) {
        return std::ranges::count_if(split_lines(traced), [&](const std::string& line) {
            return line.find(file) != std::string::npos;
        });
    };
    EXPECT_EQ(lines_naming("idle.flc"), 2) << "loading the scout's once, and the spare's once";
    // A missing file is noticed before the line about loading is printed, so it appears in the
    // reports alone.
    EXPECT_EQ(lines_naming("gone.flc"), 0) << traced;
}

// Each file keeps two directions of three frames of 4 by 5 pixels. The first two loads fill what is left of
// the limit to the last byte; the third file would pass it, and so would the first at a third speed.
TEST_F(UnitArt, AFileThatWouldTakeTheFramesOfAllPastTheLimitIsNamedOnceAndItsTypesShowNothing) {
    const std::string flc = numbered_flic({{4, 5}, 0, 0, 2, 3});
    // B and E lead to A's file and D to C's, each at a speed of its own, so every type would need
    // a separate load.
    for (const auto& [name, speed, file] : {std::tuple{"A", 10, "a.flc"},
                                            {"B", 20, R"(..\A\a.flc)"},
                                            {"C", 10, "c.flc"},
                                            {"D", 20, R"(..\C\c.flc)"},
                                            {"E", 30, R"(..\A\a.flc)"}}) {
        write_file(fmt::format("art/units/{0}/{0}.ini", name), unit_ini(speed, file));
        if (!std::string_view(file).starts_with(".."))
            write_file(fmt::format("art/units/{}/{}", name, file), flc);
    }
    state.unit_art = scan_all_units();
    state.protos = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};
    // What the frames keep, their surfaces and palettes with them, and their places among the frames.
    const std::int64_t each =
        6 * (FFI_SDL::indexed_surface_bytes({4, 5}) + std::int64_t{sizeof(FFI_SDL::Surface)});
    Account& kept = state.animations.kept;
    // This leaves room for exactly two loads, which A and B take.
    kept.kept = Vor_Config::max_animation_bytes - 2 * each;

    std::vector<std::size_t> frames;
    output_of([&] {
        // D fails on the file already named for C, so it adds no report, while E is the first to
        // fail on A's file. Asking for type 0 again shows that what was loaded earlier is still
        // served when the limit is reached.
        for (const int type : {0, 1, 2, 3, 4, 0})
            frames.push_back(
                lookup_animation(state.animations, state.unit_art, state.protos, type).frames.size());
    });
    EXPECT_THAT(frames, ElementsAre(6, 6, 0, 0, 0, 6));
    EXPECT_THAT(
        state.animations.reports,
        ElementsAre(
            R"(art\units\C\c.flc: the unit animations together pass the limit of 268435456 bytes)",
            R"(art\units\E\..\A\a.flc: the unit animations together pass the limit of 268435456 bytes)"));
    // A refused load must leave the account as it was, or later lookups would be measured against
    // bytes that nobody keeps.
    EXPECT_EQ(kept.kept, Vor_Config::max_animation_bytes);

    // The cost was worked out from the picture size before loading, so it is compared here with
    // the surfaces that really exist.
    std::int64_t surfaces = 0;
    for (const FFI_SDL::Surface& frame : state.animations.loaded.front().animation.frames)
        surfaces += FFI_SDL::surface_bytes(frame);
    EXPECT_EQ(surfaces + 6 * std::int64_t{sizeof(FFI_SDL::Surface)}, each)
        << "the header tells what the frames keep";
}

} // namespace
