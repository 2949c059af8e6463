// The score file among the things a real folder can hold: pipes, devices,
// links, read-only files and folders, and the player's umask. Run again as an
// ordinary user, where the permission cases bind.
#include "score_file.h"
#include "temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The table each case plants before loading; it differs from the defaults only in its first place,
// so a load that read the file compares equal to it and a load that did not does not.
HighScoreTable storedTable() {
    HighScoreTable table = HighScoreTable::defaults();
    table.names[0] = "Ann";
    table.scores[0] = 300;
    return table;
}

// The table every case then tries to save; its name and score differ from the stored table's, so
// the bytes of a target file show which of the two it holds.
HighScoreTable newTable() {
    HighScoreTable table = HighScoreTable::defaults();
    table.names[0] = "Neo";
    table.scores[0] = 500;
    return table;
}

// Masks with 07777 so the file type bits drop out and only permission, setuid, setgid and sticky
// bits remain: a regular file at 0644 gives 0644. A failed stat is reported as a test failure
// naming the path.
mode_t modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// One case: arrange shapes the folder, the test loads and then saves once under the given umask,
// compares the outcome with the expectations, then check inspects what is left.
struct Situation {
    const char* what;
    std::function<void(const TempDir&)> arrange;
    bool loadsTheStoredTable;
    // Matched as a substring of the error, which must also contain the quoted path.
    const char* saveFailsWith; // nullptr: the save succeeds
    std::function<void(const TempDir&)> check;
    bool permissionCase = false; // root ignores permissions
    // In effect only around the load and the save; the player's mask is put back before any check
    // runs.
    mode_t umask = 022;
    // Such cases chown or lchown to other user ids, which only root may do.
    bool plantsForAnotherUser = false; // only root can give a file to another user
};

// Lets the test framework show a case by its description instead of dumping its bytes.
void PrintTo(const Situation& c, std::ostream* os) {
    *os << c.what;
}

// The name is relative to the folder, so "keep/real.dat" lands in a subfolder the caller made
// first.
void storeAt(const TempDir& dir, const std::string& name) {
    dir.write(name, encodeTable(storedTable()));
}

class ScoreFileSituations : public ::testing::TestWithParam<Situation> {};

// The load runs before the save, so it sees the folder exactly as arrange left it; the save then
// works on that same folder.
TEST_P(ScoreFileSituations, LoadAndSaveDoWhatThePlayerMeans) {
    const Situation& c = GetParam();
    if (c.permissionCase && ::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    if (c.plantsForAnotherUser && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can plant a file for another user";
    }
    TempDir dir;
    c.arrange(dir);
    const std::string path = dir.file("zelk.dat");
    // umask returns the mask it replaces; that value restores the player's mask right after the
    // save.
    const mode_t playerMask = ::umask(c.umask);
    const HighScoreTable loaded = LoadHighScores(path);
    const SaveResult saved = SaveHighScores(path, newTable());
    ::umask(playerMask);

    // A load that cannot use the file is expected to give the defaults, not an error.
    EXPECT_EQ(loaded, c.loadsTheStoredTable ? storedTable() : HighScoreTable::defaults());
    if (c.saveFailsWith == nullptr) {
        EXPECT_TRUE(saved.ok) << saved.error;
    } else {
        EXPECT_FALSE(saved.ok);
        // The error must name the file in double quotes, as "\"/…/zelk.dat\"".
        EXPECT_NE(saved.error.find("\"" + path + "\""), std::string::npos) << saved.error;
        EXPECT_NE(saved.error.find(c.saveFailsWith), std::string::npos) << saved.error;
    }
    c.check(dir);
    // Cases leave the folder at 0555, 0300 or 01777; resetting it to 0700 gives back the read
    // permission that listing it needs, since 0300 cannot be listed.
    fs::permissions(dir.path(), fs::perms::owner_all);
    // Any name containing ".tmp" still present means a save left a temporary behind.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "left behind: " << entry.path().filename();
    }
}

void isFifo(const TempDir& dir) {
    // symlink_status tests the entry itself, so a link to a FIFO would not pass.
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir.path() / "zelk.dat")));
}

void linksTo(const TempDir& dir, const fs::path& to) {
    // Stops the helper when the entry is not a link, before read_symlink would throw on it.
    ASSERT_TRUE(fs::is_symlink(dir.path() / "zelk.dat"));
    EXPECT_EQ(fs::read_symlink(dir.path() / "zelk.dat"), to);
}

// zelk.dat -> link1 -> ... -> link(n-1) -> real.dat: n links in all, as many
// as the system follows in one look-up (40) or one more.
void chainOfLinks(const TempDir& dir, int n) {
    // Built from the target backwards: with n = 2, link1 points to real.dat and zelk.dat points to
    // link1, two links in all; with n = 40, zelk.dat points to link1 and link39 to real.dat.
    storeAt(dir, "real.dat");
    std::string next = "real.dat";
    for (int i = n - 1; i >= 1; --i) {
        const std::string link = "link" + std::to_string(i);
        fs::create_symlink(next, dir.path() / link);
        next = link;
    }
    fs::create_symlink(next, dir.path() / "zelk.dat");
}

// A shared folder: writable by all, sticky, like /tmp. The player keeps their
// own files in "mine". Root stands in for the other users by giving names to
// them; the kernel's rule, and the game's, bind root as they bind anyone.
constexpr uid_t anotherUser = 4242;
// A third id, neither the player nor anotherUser, to own the folder itself.
constexpr uid_t folderOwner = 4343;
// Written into the player's folder; its bytes must come back unchanged whenever a save is refused.
const std::string notes = "the player's notes\n";

// Mode 01777 lets anyone add names while the sticky bit keeps each name to its owner; with owner
// given, the folder is chowned to that id.
void sharedFolder(const TempDir& d, std::optional<uid_t> owner = std::nullopt) {
    fs::create_directory(d.path() / "mine");
    d.write("mine/notes.txt", notes);
    fs::permissions(d.path(), fs::perms(01777));
    if (owner) {
        ASSERT_EQ(::chown(d.path().c_str(), *owner, *owner), 0);
    }
}

// lchown changes the owner of the link itself and leaves its target's owner alone.
void linkOf(const TempDir& d, const std::string& name, const std::string& to, uid_t owner) {
    fs::create_symlink(to, d.path() / name);
    ASSERT_EQ(::lchown((d.path() / name).c_str(), owner, owner), 0);
}

// zelk.dat must still be a link afterwards, not a file put in its place.
void notesUntouched(const TempDir& d) {
    EXPECT_EQ(d.read("mine/notes.txt"), notes);
    EXPECT_EQ(fs::directory_iterator(d.path() / "mine")->path().filename(), "notes.txt");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(d.path() / "zelk.dat")));
}

// zelk.dat in a shared folder of another owner's, made by `owner` as a link to
// the player's own table.
void linkInAnothersSharedFolder(const TempDir& d, uid_t owner) {
    // The folder belongs to folderOwner, the table sits in the player's own subfolder, and only
    // the link's owner varies between the cases that use this.
    sharedFolder(d, folderOwner);
    storeAt(d, "mine/real.dat");
    linkOf(d, "zelk.dat", "mine/real.dat", owner);
}

// The save went through the link into the player's file.
void realFileTookTheTable(const TempDir& d) {
    EXPECT_EQ(d.read("mine/real.dat"), encodeTable(newTable()));
    EXPECT_EQ(d.read("mine/notes.txt"), notes);
}

// Shared by the three cases where the link, or a link in its chain, belongs to anotherUser.
constexpr const char* plantedWords = "zelk.dat is a link another user made in a shared folder";

// Fields follow Situation's order; cases are named by index because the descriptions contain
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Situations, ScoreFileSituations,
    ::testing::Values(
        Situation{
            "a FIFO is neither read nor written",
            [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.file("zelk.dat").c_str(), 0600), 0); },
            false, "zelk.dat is not a regular file", isFifo},
        Situation{"a link to an endless device is neither read nor written",
                  [](const TempDir& d) { fs::create_symlink("/dev/zero", d.path() / "zelk.dat"); },
                  false, "zelk.dat is not a regular file",
                  [](const TempDir& d) { linksTo(d, "/dev/zero"); }},
        Situation{"a link to a real file is followed and stays a link",
                  [](const TempDir& d) {
                      fs::create_directory(d.path() / "keep");
                      storeAt(d, "keep/real.dat");
                      fs::create_symlink("keep/real.dat", d.path() / "zelk.dat");
                  },
                  true, nullptr,
                  [](const TempDir& d) {
                      linksTo(d, "keep/real.dat");
                      EXPECT_EQ(d.read("keep/real.dat"), encodeTable(newTable()));
                  }},
        Situation{"a dangling link creates the file it points to",
                  [](const TempDir& d) { fs::create_symlink("real.dat", d.path() / "zelk.dat"); },
                  false, nullptr,
                  [](const TempDir& d) {
                      linksTo(d, "real.dat");
                      EXPECT_EQ(d.read("real.dat"), encodeTable(newTable()));
                  }},
        Situation{"a link loop gives the defaults and a failed save",
                  [](const TempDir& d) {
                      // zelk.dat and loop.dat point at each other, so no look-up of either ends.
                      fs::create_symlink("loop.dat", d.path() / "zelk.dat");
                      fs::create_symlink("zelk.dat", d.path() / "loop.dat");
                  },
                  false, "loop", [](const TempDir& d) { linksTo(d, "loop.dat"); }},
        Situation{"a chain of 40 links is followed", [](const TempDir& d) { chainOfLinks(d, 40); },
                  true, nullptr,
                  [](const TempDir& d) {
                      // In the 40-link chain zelk.dat points to link1, the last link made.
                      linksTo(d, "link1");
                      EXPECT_EQ(d.read("real.dat"), encodeTable(newTable()));
                  }},
        Situation{"a chain of 41 links is refused", [](const TempDir& d) { chainOfLinks(d, 41); },
                  false, "loop",
                  [](const TempDir& d) {
                      linksTo(d, "link1");
                      // Refused: real.dat keeps the stored table untouched.
                      EXPECT_EQ(d.read("real.dat"), encodeTable(storedTable()));
                  }},
        Situation{"a link another user planted in a shared folder is not followed",
                  [](const TempDir& d) {
                      sharedFolder(d);
                      linkOf(d, "zelk.dat", "mine/notes.txt", anotherUser);
                  },
                  false, plantedWords, notesUntouched, false, 022, true},
        Situation{"a planted link to a missing file creates nothing",
                  [](const TempDir& d) {
                      sharedFolder(d);
                      linkOf(d, "zelk.dat", "mine/new.dat", anotherUser);
                  },
                  false, plantedWords,
                  [](const TempDir& d) {
                      notesUntouched(d);
                      EXPECT_FALSE(fs::exists(d.path() / "mine/new.dat"));
                  },
                  false, 022, true},
        Situation{"a chain whose middle link was planted is not followed",
                  [](const TempDir& d) {
                      sharedFolder(d);
                      // The planted link is hop, in the middle; zelk.dat itself is the player's
                      // own link to it.
                      linkOf(d, "hop", "mine/notes.txt", anotherUser);
                      linkOf(d, "zelk.dat", "hop", ::geteuid());
                  },
                  false, plantedWords, notesUntouched, false, 022, true},
        Situation{"the player's own link in another's shared folder is followed",
                  [](const TempDir& d) { linkInAnothersSharedFolder(d, ::geteuid()); }, true,
                  nullptr, realFileTookTheTable, false, 022, true},
        Situation{"the folder owner's link in a shared folder is followed",
                  [](const TempDir& d) { linkInAnothersSharedFolder(d, folderOwner); }, true,
                  nullptr, realFileTookTheTable, false, 022, true},
        Situation{"another user's file in a shared folder is read, never written",
                  [](const TempDir& d) {
                      sharedFolder(d);
                      storeAt(d, "zelk.dat");
                      // The file stays readable, so it loads, but the save must refuse to replace
                      // it.
                      ASSERT_EQ(::chown(d.file("zelk.dat").c_str(), anotherUser, anotherUser), 0);
                  },
                  true, "zelk.dat belongs to another user of a shared folder",
                  [](const TempDir& d) {
                      EXPECT_EQ(d.read("zelk.dat"), encodeTable(storedTable()));
                      EXPECT_EQ(d.read("mine/notes.txt"), notes);
                  },
                  false, 022, true},
        Situation{"a read-only file is not replaced",
                  [](const TempDir& d) {
                      storeAt(d, "zelk.dat");
                      // The file's mode must also stay 0444 after the refused save.
                      fs::permissions(d.path() / "zelk.dat", fs::perms(0444));
                  },
                  true, "the file is read-only",
                  [](const TempDir& d) {
                      EXPECT_EQ(d.read("zelk.dat"), encodeTable(storedTable()));
                      EXPECT_EQ(modeOf(d.path() / "zelk.dat"), 0444U);
                  },
                  true},
        Situation{"a writable file in a read-only folder is rewritten in place",
                  [](const TempDir& d) {
                      storeAt(d, "zelk.dat");
                      // At 0555 the folder takes no new names, so only the existing file can take
                      // the save.
                      fs::permissions(d.path(), fs::perms(0555));
                  },
                  true, nullptr,
                  [](const TempDir& d) { EXPECT_EQ(d.read("zelk.dat"), encodeTable(newTable())); },
                  true},
        Situation{"a folder the player may write but not list saves without a word",
                  [](const TempDir& d) {
                      storeAt(d, "zelk.dat");
                      // 0300 is write and search without read: names can be made but the folder
                      // cannot be listed.
                      fs::permissions(d.path(), fs::perms(0300));
                  },
                  true, nullptr,
                  [](const TempDir& d) {
                      fs::permissions(d.path(), fs::perms::owner_all);
                      EXPECT_EQ(d.read("zelk.dat"), encodeTable(newTable()));
                  },
                  true},
        Situation{"a new file in a read-only folder fails in words",
                  [](const TempDir& d) { fs::permissions(d.path(), fs::perms(0555)); }, false,
                  "the folder cannot be written",
                  [](const TempDir& d) { EXPECT_FALSE(fs::exists(d.path() / "zelk.dat")); }, true},
        Situation{"a folder named zelk.dat is left alone",
                  [](const TempDir& d) { fs::create_directory(d.path() / "zelk.dat"); }, false,
                  "zelk.dat is a folder",
                  [](const TempDir& d) { EXPECT_TRUE(fs::is_directory(d.path() / "zelk.dat")); }},
        Situation{"a new file takes umask 027", [](const TempDir&) {}, false, nullptr,
                  [](const TempDir& d) { EXPECT_EQ(modeOf(d.path() / "zelk.dat"), 0640U); }, false,
                  027},
        Situation{"a new file takes umask 002", [](const TempDir&) {}, false, nullptr,
                  [](const TempDir& d) { EXPECT_EQ(modeOf(d.path() / "zelk.dat"), 0664U); }, false,
                  002},
        Situation{"a private file stays private",
                  [](const TempDir& d) {
                      storeAt(d, "zelk.dat");
                      // Under the default umask 022 a new file would be 0644; the save must keep
                      // the existing 0600.
                      fs::permissions(d.path() / "zelk.dat", fs::perms(0600));
                  },
                  true, nullptr,
                  [](const TempDir& d) {
                      EXPECT_EQ(modeOf(d.path() / "zelk.dat"), 0600U);
                      EXPECT_EQ(d.read("zelk.dat"), encodeTable(newTable()));
                  }}),
    [](const ::testing::TestParamInfo<Situation>& info) { return std::to_string(info.index); });

} // namespace
} // namespace zelk::test
