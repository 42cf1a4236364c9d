#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/chat_host.h"
#include "engine/core/event_log.h"
#include "platform/value.h"
#include "support/loopback_http.h"
#include "support/world_fixture.h"
#include "web_steps.h"

namespace wh::mods {
namespace {

// A catalogue of 45 skins (3 pages of 20) on loopback, with faulty entries on page 1 and an
// error page, in well-formed JSON, for page 3.
class catalogue {
public:
    catalogue()
        : web_([this](httplib::Server& http) {
              http.Get("/api/v2/get.json.php", [this](const httplib::Request& req, httplib::Response& res) {
                  const std::string page = req.get_param_value("page");
                  if (req.has_param("per_page")) return res.set_content(R"({"pages":45})", "application/json");
                  {
                      std::lock_guard lock(mutex_);
                      pages_asked_.push_back(page);
                  }
                  if (page == "3") {
                      res.status = 500;
                      return res.set_content(R"({"skins":[]})", "application/json");
                  }
                  const std::string img = base64_encode("\x89PNG image bytes");
                  std::string skins = R"([{"id":1,"type":"image/png","img":")" + img + R"(","name":"shipped"})";
                  if (page == "1") {
                      skins += R"(,{"id":57,"type":"image/png","img":")" + img +
                               R"(","name":"Two\nlines","author":"Ann","license":"CC0"})";
                      skins += R"(,{"id":58,"type":"image/jpeg","img":")" + img + R"("})";
                      skins += R"(,{"id":59,"type":"image/png"})";  // no image at all
                  }
                  res.set_content(R"({"skins":)" + skins + "]}", "application/json");
              });
              http.Get(R"(/skins/1/(\d+)\.png)", [](const httplib::Request& req, httplib::Response& res) {
                  res.set_content("preview of " + std::string(req.matches[1]), "image/png");
              });
              // Every reply closes its connection: the world's client outlives the server, which
              // would otherwise wait out the idle connection's keep-alive time as it stops.
              http.set_keep_alive_max_count(1);
          }) {}
    std::string base() const { return web_.base(); }
    std::vector<std::string> pages_asked() {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out = pages_asked_;
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> pages_asked_;
    wh::test::loopback_http web_;  // after what its pages write, which they use until it stops
};

class CatalogueFaults : public engine::test::world_fixture {
protected:
    void SetUp() override {
        settings.set("mg_name", "flat");
        settings.set("guisebook_catalogue_url", shop.base());
        start();
    }
    package_files& files() { return world->api().packages.files("guisebook"); }

    catalogue shop;
};

TEST_F(CatalogueFaults, EntriesThatAreNoPngImagesAreSkipped) {
    ASSERT_TRUE(world->chat().run_command("singleplayer", "guisebook_download_skins", "1 1").ok);
    ASSERT_TRUE(test::step_until(*world, [&] { return world->quit_requested(); }));
    EXPECT_EQ(files().read("textures", "character_57.png"), "\x89PNG image bytes");
    EXPECT_FALSE(files().exists("textures", "character_58.png"));  // not a PNG
    EXPECT_FALSE(files().exists("meta", "character_59.txt"));      // no image: nothing to wear
}

TEST_F(CatalogueFaults, ASkinThatCannotBeWrittenIsNotReportedAsCompleted) {
    // A file where the writable textures folder should be.
    const auto folder = home.path() / "packages" / "guisebook";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "textures") << "not a folder";
    world->events().take();
    ASSERT_TRUE(world->chat().run_command("singleplayer", "guisebook_download_skins", "1 1").ok);
    ASSERT_TRUE(test::step_until(*world, [&] { return world->quit_requested(); }));
    const auto log = world->events().take().log;
    auto logged = [&](std::string_view text) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    };
    EXPECT_TRUE(logged("guisebook updater: Failed to write skin character_57"));
    EXPECT_FALSE(logged("Completed skin"));
}

TEST_F(CatalogueFaults, AnErrorPageForTheEndPageAsksForNoShutdown) {
    ASSERT_TRUE(world->chat().run_command("singleplayer", "guisebook_download_skins", "3 5").ok);
    ASSERT_TRUE(test::step_until_answered(*world));
    for (int i = 0; i < 200; ++i) world->step();  // 10 s: well past the 3 s a shutdown would wait
    EXPECT_FALSE(world->quit_requested());
    EXPECT_EQ(shop.pages_asked(), (std::vector<std::string>{"3"}));
}

}  // namespace
}  // namespace wh::mods
