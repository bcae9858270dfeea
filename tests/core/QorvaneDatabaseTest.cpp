#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "ChecksFixture.h"
#include "core/QorvaneDatabase.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "support/EndsAtOnce.h"

namespace {

class QorvaneDatabaseTest : public ChecksTest {};

std::shared_ptr<AlbumModel> album(const std::string& name, const std::string& choosed) {
    return AlbumModel::make(name, choosed);
}

std::shared_ptr<CompanyModel> company(const std::string& title, const std::string& type) {
    auto c = std::make_shared<CompanyModel>();
    c->subTitle = title;
    c->icon = "http://img.example.com/" + title + ".png";
    c->intro = title + " intro";
    c->introDesc = title + " 介绍";
    c->isCustom = "0";
    c->typeCode = type;
    c->tel = "400-800-" + type;
    return c;
}

std::vector<std::string> titles(const std::vector<std::shared_ptr<CompanyModel>>& companies) {
    std::vector<std::string> out;
    for (const auto& c : companies) out.push_back(c->subTitle);
    return out;
}

// Runs SQL straight on the member's copy (to set up what the program cannot).
void execOnCopy(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QorvaneDatabase::databasePath().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

}  // namespace

TEST_F(QorvaneDatabaseTest, FirstStartInstallsTheSeedWithRealData) {
    ASSERT_FALSE(pf::FileManager::exists(QorvaneDatabase::databasePath()));
    auto db = QorvaneDatabase::sharedInstance();
    ASSERT_TRUE(pf::FileManager::exists(QorvaneDatabase::databasePath()));

    auto countries = db->getAllCountryPhoneNum();
    ASSERT_GE(countries.size(), 60u);
    EXPECT_EQ(countries[0]->contryName_cn, "中国");
    EXPECT_EQ(countries[0]->contryNmae_tw, "中國");
    EXPECT_EQ(countries[0]->contryName_en, "China");
    EXPECT_EQ(countries[0]->phoneNum, "86");
    EXPECT_EQ(countries[0]->contryCode, "CN");
    EXPECT_EQ(countries[0]->timeArea, "+8");
    std::set<std::string> codes;
    for (const auto& c : countries) {
        EXPECT_FALSE(c->phoneNum.empty() || c->phoneNum.find_first_not_of("0123456789") != std::string::npos)
            << c->contryName_en;
        EXPECT_EQ(c->contryCode.size(), 2u) << c->contryName_en;
        EXPECT_TRUE(codes.insert(c->contryCode).second) << "duplicate " << c->contryCode;
        EXPECT_FALSE(c->contryName_cn.empty() || c->contryNmae_tw.empty() || c->timeArea.empty());
    }

    auto nations = db->getAllnationality();
    ASSERT_GE(nations.size(), 60u);
    EXPECT_EQ(nations[0]->_id, "1");
    EXPECT_EQ(nations[0]->nationality, "CN");
    EXPECT_EQ(nations[0]->cName, "中国");
    EXPECT_EQ(nations[0]->nationCode, "CHN");
    EXPECT_EQ(nations[0]->pyHead, "Z");
    int previous = 0;
    for (const auto& n : nations) {
        int id = std::stoi(n->_id);
        EXPECT_GT(id, previous) << "in _id order";
        EXPECT_LE(id, 240) << n->cName << ": rows above 240 are not offered";
        previous = id;
        EXPECT_EQ(n->priority, n->pyHead);
    }
    // The seed has rows above 240; they exist but are skipped.
    EXPECT_EQ(nations.back()->nationality, "CU");

    EXPECT_TRUE(db->getAlbums().empty());
    EXPECT_TRUE(db->getCompanyModels().empty());
}

TEST_F(QorvaneDatabaseTest, TheMembersCopyIsNeverOverwritten) {
    auto db = QorvaneDatabase::sharedInstance();
    ASSERT_TRUE(db->addAlbums({album("home_background", "1")}));
    ASSERT_TRUE(db->updateCompanyModels({company("Hotels", "2")}));

    // A new start in the same home (the home is read again), and an explicit install.
    pf::Sandbox::setHome(pf::Sandbox::home());
    EXPECT_TRUE(QorvaneDatabase::installIfNeeded());
    db = QorvaneDatabase::sharedInstance();
    EXPECT_EQ(db->getPicNameWithAlbumBg(), "home_background");
    EXPECT_EQ(titles(db->getCompanyModels()), std::vector<std::string>{"Hotels"});
}

TEST_F(QorvaneDatabaseTest, AlbumsRoundTripInInsertionOrder) {
    auto db = QorvaneDatabase::sharedInstance();
    EXPECT_EQ(db->getPicNameWithAlbumBg(), "");
    ASSERT_TRUE(db->addAlbums({album("b1", "0"), album("b2", "1"), album("b3", "0")}));
    ASSERT_TRUE(db->addAlbums({album("b4", "0")}));

    auto albums = db->getAlbums();
    ASSERT_EQ(albums.size(), 4u);
    EXPECT_EQ(albums[0]->picName, "b1");
    EXPECT_EQ(albums[1]->picName, "b2");
    EXPECT_EQ(albums[1]->choosed, "1");
    EXPECT_EQ(albums[3]->picName, "b4");
    EXPECT_EQ(albums[3]->choosed, "0");
    EXPECT_EQ(*albums[3], *album("b4", "0"));
    EXPECT_EQ(db->getPicNameWithAlbumBg(), "b2");

    EXPECT_TRUE(db->deleteAllAlbums());
    EXPECT_TRUE(db->getAlbums().empty());
    EXPECT_EQ(db->getPicNameWithAlbumBg(), "");
}

TEST_F(QorvaneDatabaseTest, CompaniesAreReplacedInTheGivenOrder) {
    auto db = QorvaneDatabase::sharedInstance();
    auto a = company("Airlines", "1"), h = company("Hotels", "2"), t = company("Travel", "3");
    ASSERT_TRUE(db->updateCompanyModels({a, h, t}));
    auto stored = db->getCompanyModels();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(*stored[1], *h) << "every column round-trips";

    // A drag in the grid stores the new order; nothing of the old rows is left.
    ASSERT_TRUE(db->updateCompanyModels({t, a}));
    EXPECT_EQ(titles(db->getCompanyModels()), (std::vector<std::string>{"Travel", "Airlines"}));
    ASSERT_TRUE(db->updateCompanyModels({}));
    EXPECT_TRUE(db->getCompanyModels().empty());
}

TEST_F(QorvaneDatabaseTest, AFailedUpdateKeepsThePreviousRows) {
    auto db = QorvaneDatabase::sharedInstance();
    ASSERT_TRUE(db->updateCompanyModels({company("Airlines", "1"), company("Hotels", "2")}));
    execOnCopy(
        "CREATE TRIGGER refuse BEFORE INSERT ON company_custom WHEN NEW.subTitle = 'Broken' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_FALSE(db->updateCompanyModels({company("Travel", "3"), company("Broken", "4")}));
    EXPECT_EQ(titles(db->getCompanyModels()), (std::vector<std::string>{"Airlines", "Hotels"}));

    ASSERT_TRUE(db->addAlbums({album("b1", "0")}));
    execOnCopy(
        "CREATE TRIGGER refuseAlbum BEFORE INSERT ON album_background WHEN NEW.pic_name = 'bad' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(db->addAlbums({album("b2", "1"), album("bad", "0")}));
    ASSERT_EQ(db->getAlbums().size(), 1u) << "all or none";
    EXPECT_EQ(db->getPicNameWithAlbumBg(), "");
}

TEST_F(QorvaneDatabaseTest, AnUnusableDatabaseGivesEmptyResults) {
    struct Setup {
        const char* what;
        void (*prepare)();
    };
    const Setup setups[] = {
        {"no file and no seed", [] { QorvaneDatabase::setSeedPath("/nonexistent/QorvaneGlobal.db"); }},
        {"a damaged file and no seed",
         [] {
             QorvaneDatabase::setSeedPath("/nonexistent/QorvaneGlobal.db");
             ASSERT_TRUE(pf::FileManager::writeFile(QorvaneDatabase::databasePath(), "not a database at all"));
         }},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.what);
        pf::resetAll();
        pf::Sandbox::useTemporaryHome();
        setup.prepare();
        auto db = QorvaneDatabase::sharedInstance();
        EXPECT_TRUE(db->getAlbums().empty());
        EXPECT_EQ(db->getPicNameWithAlbumBg(), "");
        EXPECT_TRUE(db->getCompanyModels().empty());
        EXPECT_TRUE(db->getAllCountryPhoneNum().empty());
        EXPECT_TRUE(db->getAllnationality().empty());
        EXPECT_FALSE(db->deleteAllAlbums());
        EXPECT_FALSE(db->addAlbums({album("b1", "1")}));
        EXPECT_FALSE(db->updateCompanyModels({company("Airlines", "1")}));
    }
}

TEST_F(QorvaneDatabaseTest, ADamagedCopyIsReplacedByTheSeed) {
    const std::string seed = *pf::FileManager::readFile(QorvaneDatabase::seedPath());
    std::string flipped = seed;
    for (size_t i = 4096; i < flipped.size() && i < 4096 * 3; ++i) flipped[i] = char(~flipped[i]);  // pages 2 and 3
    struct Case {
        const char* what;
        std::string content;
        // The copy's name a link to the member's damaged file, beside which lies the member's log:
        // the new copy takes the link's name, and the member's file keeps its log.
        bool linked = false;
    } cases[] = {
        {"not a database", "not a database at all"},
        {"empty", ""},
        {"truncated", seed.substr(0, seed.size() / 2)},
        {"damaged pages", flipped},
        {"the header alone", seed.substr(0, 100)},
        {"a link at its name to the member's file that is no database", "not a database at all", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::resetAll();
        const std::string home = pf::Sandbox::useTemporaryHome();
        const std::string copy = QorvaneDatabase::databasePath(), members = home + "/member/mine.db";
        if (c.linked) {
            ASSERT_TRUE(pf::FileManager::writeFile(members, c.content));
            ASSERT_TRUE(pf::FileManager::writeFile(members + "-wal", "the member's log"));
            ASSERT_TRUE(pf::FileManager::createDirectories(pf::FileManager::deletingLastPathComponent(copy)));
            ASSERT_EQ(::symlink(members.c_str(), copy.c_str()), 0);
        } else {
            ASSERT_TRUE(pf::FileManager::writeFile(copy, c.content));
        }
        ASSERT_TRUE(pf::FileManager::writeFile(copy + "-journal", "left over"));
        auto db = QorvaneDatabase::sharedInstance();
        EXPECT_GE(db->getAllCountryPhoneNum().size(), 60u);
        EXPECT_TRUE(db->addAlbums({album("b1", "1")}));
        EXPECT_EQ(db->getPicNameWithAlbumBg(), "b1");
        EXPECT_FALSE(pf::FileManager::exists(copy + "-journal"));
        if (c.linked) {
            EXPECT_TRUE(pf::FileManager::isFile(copy)) << "the new copy takes the link's name";
            EXPECT_EQ(pf::FileManager::readFile(members), c.content);
            EXPECT_EQ(pf::FileManager::readFile(members + "-wal"), "the member's log");
        }
    }

    // A sound copy holding the member's rows is kept.
    pf::resetAll();
    pf::Sandbox::useTemporaryHome();
    auto db = QorvaneDatabase::sharedInstance();
    ASSERT_TRUE(db->addAlbums({album("mine", "1")}));
    EXPECT_TRUE(QorvaneDatabase::installIfNeeded());  // checked again, as at the next start
    EXPECT_EQ(db->getPicNameWithAlbumBg(), "mine");
}

// What appears at the copy's companions after the start (when the copy was checked) is not opened
// either, where SQLite opens them: beside the copy, or beside the file a link at the copy's name
// leads to. With a FIFO at the journal's name each operation fails at once (SQLite would open it to
// see whether it holds a journal to play back, and wait there for a writer); the next start leaves
// the FIFO whole (the program did not make it) and the copy unopened; once the FIFO is gone the
// member's copy is there as it was. The whole test runs under the guard.
TEST_F(QorvaneDatabaseTest, AFifoAtTheJournalFailsEachOperationAtOnceAndIsLeftWhole) {
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "the copy a link leads to" : "the copy at its name");
        pf::resetAll();
        pf::Sandbox::useTemporaryHome();
        auto db = QorvaneDatabase::sharedInstance();
        ASSERT_TRUE(db->addAlbums({album("mine", "1")}));
        std::string copy = QorvaneDatabase::databasePath();
        if (linked) {
            const std::string elsewhere = pf::Sandbox::documentsPath() + "/elsewhere.db";
            ASSERT_EQ(::rename(copy.c_str(), elsewhere.c_str()), 0);
            ASSERT_EQ(::symlink(elsewhere.c_str(), copy.c_str()), 0);
            copy = elsewhere;
        }
        const std::string journal = copy + "-journal";
        ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
        std::string chosen = "unread", chosenAfter = "unread";
        bool installed = true;
        EXPECT_TRUE(harness::endsAtOnce({journal}, [&] {
            chosen = db->getPicNameWithAlbumBg();
            pf::Sandbox::setHome(pf::Sandbox::home());  // the next start in the same home
            installed = QorvaneDatabase::installIfNeeded();
            chosenAfter = db->getPicNameWithAlbumBg();
        })) << "an operation or the next start waited at the FIFO";
        EXPECT_EQ(chosen, "");
        EXPECT_FALSE(installed);
        EXPECT_EQ(chosenAfter, "");
        EXPECT_TRUE(pf::FileManager::exists(journal)) << "left whole";
        EXPECT_EQ(QorvaneDatabase::startRefusal(QorvaneDatabase::databasePath()),
                  journal + " is a FIFO, not the database's file; move it away or remove it, the program does not start "
                            "while it is there");
        ASSERT_EQ(::unlink(journal.c_str()), 0);
        pf::Sandbox::setHome(pf::Sandbox::home());
        EXPECT_EQ(db->getPicNameWithAlbumBg(), "mine") << "the member's copy is kept";
        EXPECT_GE(db->getAllCountryPhoneNum().size(), 60u);
    }
}

// A folder that appears at the copy's name or a companion's after the start (beside the copy, or
// beside the file a link at the copy's name leads to) may hold anything: it is left whole, at the
// next start too, and the copy is left as it is, unopened (operations give nothing). Once the folder
// is gone, the member's copy is there as it was.
TEST_F(QorvaneDatabaseTest, AFolderAtOneOfTheCopysNamesIsLeftWholeAndTheCopyUnopened) {
    const struct {
        const char* what;
        bool linked;         // the copy's name a link to a file beside it
        const char* suffix;  // the name the folder stands at, after the file's
        const char* after;   // the chosen background once the folder is gone
    } cases[] = {
        {"the log", false, "-wal", "mine"},
        {"the journal beside the file a link leads to", true, "-journal", "mine"},
        {"the copy's own name", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::resetAll();
        pf::Sandbox::useTemporaryHome();
        auto db = QorvaneDatabase::sharedInstance();
        ASSERT_TRUE(db->addAlbums({album("mine", "1")}));
        const std::string name = QorvaneDatabase::databasePath();
        std::string file = name;
        if (c.linked) {
            file = pf::Sandbox::documentsPath() + "/elsewhere.db";
            ASSERT_EQ(::rename(name.c_str(), file.c_str()), 0);
            ASSERT_EQ(::symlink(file.c_str(), name.c_str()), 0);
        }
        if (!*c.suffix) {
            ASSERT_EQ(::rename(file.c_str(), (file + ".away").c_str()), 0);
        }
        const std::string folder = file + c.suffix;
        ASSERT_TRUE(pf::FileManager::writeFile(folder + "/inner/kept", "kept"));

        EXPECT_EQ(db->getPicNameWithAlbumBg(), "");
        pf::Sandbox::setHome(pf::Sandbox::home());  // the next start in the same home
        EXPECT_FALSE(QorvaneDatabase::installIfNeeded());
        EXPECT_EQ(db->getPicNameWithAlbumBg(), "");
        EXPECT_TRUE(db->getAllCountryPhoneNum().empty());
        EXPECT_EQ(pf::FileManager::readFile(folder + "/inner/kept"), "kept");
        EXPECT_EQ(pf::FileManager::isFile(file), bool(*c.suffix));

        ASSERT_TRUE(pf::FileManager::removeItem(folder));
        pf::Sandbox::setHome(pf::Sandbox::home());
        EXPECT_EQ(db->getPicNameWithAlbumBg(), c.after);
        EXPECT_GE(db->getAllCountryPhoneNum().size(), 60u);
    }
}
