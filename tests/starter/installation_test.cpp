/*
 * Writes the starter's installation into a scratch folder and checks it from two sides. The first
 * tests compare hashes of whole folders, or provoke failures, to see what a run restores, leaves
 * alone or reports. The others read the files through the client's own loaders and SDL, and
 * compare the result with what the starter drew. Those that load by installation path have to call
 * write_installation(".") first.
 */
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <sys/syscall.h>

#include "base/installation.h"
#include "bic/game_file.h"
#include "client/art/animation.h"
#include "client/art/catalogue.h"
#include "client/art/lookup.h"
#include "data/art_layout.h"
#include "platform/pixels.h"
#include "platform/surfaces.h"
#include "starter/animations.h"
#include "starter/image_files.h"
#include "starter/installation.h"
#include "starter/rules.h"
#include "tests/support/sandbox.h"

namespace {

using namespace testing;
using namespace FFI_SDL;
using namespace Vor_Base;
using namespace Vor_Config;
using namespace Vor_Starter;
using namespace Vor_Test;

// GoogleTest makes a new fixture for each test, so no test sees the files of another, and all of
// them can use short relative names.
class StarterInstallation : public Test {
    ScratchFolder folder_;
};

// The keys are paths that begin with the folder as it was given, so only maps of the same folder
// compare equal. Folders themselves are not recorded: an empty one that appears or vanishes goes
// unnoticed.
std::map<std::string, std::size_t> file_hashes(const std::filesystem::path& folder) {
    std::map<std::string, std::size_t> hashes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) hashes[entry.path()] = std::hash<std::string>{}(read_file(entry));
    return hashes;
}

Surface load(std::string_view name) {
    return img_load(installation_path(name));
}

// Each glyph is 6 pixels wide and stands at 6 times its code: '_' is 95 and takes columns 570 to
// 575. The sum of the palette indexes is a count of pixels as long as ink is index 1 and the
// background 0.
int inked_pixels(const Surface& strip, char code) {
    const LockedPixels pixels(strip);
    int count = 0;
    for (int y = 0; y < 13; ++y)
        for (const int index : pixels.row(y).subspan(6 * code, 6)) count += index;
    return count;
}

TEST_F(StarterInstallation, ASecondRunRestoresTheSameBytesAndKeepsThePlayersFiles) {
    write_installation("new/game");
    write_file("new/game/mine.sav", "saved");
    // Taken after the player's file is there, so the comparison at the end covers that file as
    // well as the starter's own.
    const auto first = file_hashes("new");

    write_file("new/game/Rome.bic", "damaged");
    std::filesystem::remove_all("new/game/art/units");
    write_installation("new/game");
    EXPECT_EQ(file_hashes("new"), first);
}

TEST_F(StarterInstallation, SomebodyElsesFolderOrFileIsLeftAsItIs) {
    write_file("theirs/Rome.bic", "precious");
    write_file("file", "");
    // Hashes everything in the scratch folder, so a file written beside the two refused targets
    // would show up too.
    const auto before = file_hashes(".");

    for (const std::string name : {"theirs", "file"})
        EXPECT_THAT(error_of([&] { write_installation(name); }), StartsWith(name + " is neither"));
    EXPECT_EQ(file_hashes("."), before);
}

// A file that may not be on the disk when the system crashes ends the run, naming it, so that ./play runs the
// starter again the next time; a file system that cannot sync a folder at all is no failure.
TEST_F(StarterInstallation, AFileThatMayNotHaveReachedTheDiskEndsTheRunWithItsName) {
    // The first three cases differ in how far the file got: a refused fdatasync means that it
    // could not be written, while a refused fsync or close is reported for a file that is already
    // written. In the last case fsync fails with EINVAL instead, and the run has to reach its end
    // and return "written".
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { refuse_system_call(SYS_fdatasync); }, "cannot write game/vud3ovi.bic: Input/output error"},
        {[] { refuse_system_call(SYS_fsync); },
         "game/vud3ovi.bic is written, but the folder could not be synced: Input/output error"},
        {[] { refuse_system_call(SYS_close); },
         "game/vud3ovi.bic is written, but the file could not be closed: Input/output error"},
        {[] { refuse_system_call(SYS_fsync, EINVAL); }, "written"},
    };
    for (const auto& [failure, said] : cases) {
        // The call is refused inside a child process, so the refusal cannot reach the next case or
        // the tests that follow.
        const std::string given = in_child_process([&] {
            failure();
            write_installation("game");
            return std::string("written");
        });
        EXPECT_EQ(given, said);
    }
}

// The frames that the client decodes from an animation's file, against the films that the starter drew.
void expect_drawn_frames(const Vor_Starter::Animation& drawn) {
    write_file("a.flc", flc_file(drawn));
    const Vor_Art::Animation decoded = Vor_Art::load_flc_animation("a.flc");
    // Has to hold before the loop, whose division by drawn.frames would otherwise lead past the
    // last direction.
    ASSERT_EQ(decoded.frames.size(), drawn.directions.size() * drawn.frames);
    EXPECT_FALSE(decoded.damaged);
    for (std::size_t index = 0; index < decoded.frames.size(); ++index) {
        // The file holds the directions one after another, while each film stacks the frames of
        // one direction from top to bottom. With 10 frames to a direction, frame 23 is frame 3 of
        // film 2 and starts at row 3 * size.h.
        const Picture& film = drawn.directions[index / drawn.frames];
        const Size size = surface_size(decoded.frames[index]);
        const int top = static_cast<int>(index % drawn.frames) * size.h;
        const LockedPixels pixels(decoded.frames[index]);
        for (int y = 0; y < size.h; ++y) {
            const auto row = std::span(film.pixels).subspan((top + y) * film.size.w, film.size.w);
            // Compares palette indexes, not colours. Rows of different widths are unequal as well,
            // so the frame's width is checked along with its pixels.
            ASSERT_TRUE(std::ranges::equal(pixels.row(y), row)) << "frame " << index << ", row " << y;
        }
    }
}

TEST_F(StarterInstallation, EveryAnimationDecodesToTheFramesThatWereDrawn) {
    expect_drawn_frames(cursor_animation());
    for (const UnitType& type : unit_types()) expect_drawn_frames(unit_animation(type.look));
}

TEST_F(StarterInstallation, SdlLoadsEveryPictureWithAPalette) {
    write_installation(".");

    for (const auto& [index, path] : art_files) EXPECT_TRUE(is_indexed(load(path))) << path;
    EXPECT_TRUE(is_indexed(load(fog_file)));
    EXPECT_TRUE(is_indexed(load(palette_file(palette_count - 1))));
    EXPECT_EQ(surface_size(load(title_file)), (Size{screen_width, screen_height}));

    const Surface strip = load(console_font_file);
    ASSERT_TRUE(is_indexed(strip));
    // 128 glyphs of 6 pixels make 768. The size is asserted first because inked_pixels reads its
    // columns without looking at the width.
    ASSERT_EQ(surface_size(strip), (Size{768, 13}));
    EXPECT_EQ(inked_pixels(strip, ' '), 0);
    EXPECT_EQ(inked_pixels(strip, '_'), 5);
}

TEST_F(StarterInstallation, EveryUnitTypeFindsItsOwnAnimationAtTheFirstTry) {
    write_installation(".");
    // The lookups run while the console is captured, since the message tested for below is the
    // sign that a type was not found at the first try.
    const std::string console = output_of([] {
        const auto protos = Vor_Bic::read_game_file(rules_file).protos;
        const auto unit_art = Vor_Art::scan_all_units();
        Vor_Art::UnitAnimations loaded;
        for (int type = 0; type < std::ssize(protos); ++type) {
            const auto& animation = Vor_Art::lookup_animation(loaded, unit_art, protos, type);
            EXPECT_EQ(animation.flic.total_direction, 8);
            EXPECT_THAT(animation.frames, AllOf(Not(IsEmpty()), Each(NotNull())));
        }
    });
    EXPECT_THAT(console, Not(HasSubstr("with CIV3 method")));
}

} // namespace
