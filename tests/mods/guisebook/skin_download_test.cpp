#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "assets/images/image.h"
#include "engine/core/chat_host.h"
#include "support/loopback_http.h"
#include "support/world_fixture.h"
#include "web_steps.h"

namespace wh::mods {
namespace {

// A skin catalogue on loopback: 45 skins in pages of 20, of which the test serves a few.
class catalogue {
public:
    catalogue()
        : web_([](httplib::Server& http) {
              const std::string png = assets::encode_png(assets::image(64, 32, {200, 100, 50, 255}));
              http.Get("/api/v2/get.json.php", [png](const httplib::Request& req, httplib::Response& res) {
                  if (req.has_param("per_page")) return res.set_content(R"({"pages": 45})", "application/json");
                  const std::string page = req.get_param_value("page");
                  auto entry = [&](int id, const char* name) {
                      return std::string(R"({"id":)") + std::to_string(id) + R"(,"type":"image/png","img":")" +
                             base64_encode(png) + R"(","name":")" + name + R"(","author":"Ann","license":"CC0"})";
                  };
                  if (page == "1")
                      res.set_content(R"({"skins":[)" + entry(1, "Shipped") + "," + entry(57, "Two\\nlines") + "]}",
                                      "application/json");
                  else if (page == "2")
                      res.set_content(R"({"skins":[)" + entry(58, "Third") + "]}", "application/json");
                  else
                      res.status = 404;
              });
              http.Get(R"(/skins/1/(\d+)\.png)",
                       [png](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
              // Every reply closes its connection: the world's client outlives the server, which
              // would otherwise wait out the idle connection's keep-alive time as it stops.
              http.set_keep_alive_max_count(1);
          }) {}
    std::string base() const { return web_.base(); }

private:
    wh::test::loopback_http web_;
};

class SkinDownload : public engine::test::world_fixture {
protected:
    command_result download(std::string_view param) {
        return world->chat().run_command("singleplayer", "guisebook_download_skins", param);
    }
    package_files& files() { return world->api().packages.files("guisebook"); }
};

TEST_F(SkinDownload, WritesTheRangeOfPagesThenShutsDown) {
    catalogue web;
    world->step();
    EXPECT_FALSE(download("1 2").ok);  // no catalogue address yet
    world->api().settings.set("guisebook_catalogue_url", web.base());
    for (const char* bad : {"1 0", "x 2", "1", ""}) {
        auto r = download(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_EQ(r.message, "Invalid page number or amount of pages") << bad;
    }
    auto r = download("1 2");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Started downloading...");
    ASSERT_TRUE(test::step_until(*world, [&] { return world->quit_requested(); }));
    EXPECT_TRUE(files().exists("textures", "character_57.png"));
    EXPECT_TRUE(files().exists("textures", "character_58.png"));
    EXPECT_TRUE(test::step_until(*world, [&] { return files().exists("textures", "character_57_preview.png"); }));
    // Id 1 ships with the package and is skipped.
    EXPECT_EQ(files().read("meta", "character_1.txt"), "Wanderer\nWildhearth\nCC BY-SA 4.0");
    // A line feed in a downloaded name would shift the metadata file's lines.
    EXPECT_EQ(files().read("meta", "character_57.txt"), "Two lines\nAnn\nCC0");
}

// With a catalogue that would answer, the visitor is refused for want of the privilege alone.
TEST_F(SkinDownload, OnlyAdministratorsMayDownload) {
    catalogue web;
    world->api().settings.set("guisebook_catalogue_url", web.base());
    world->step();
    world->join("visitor");
    auto r = world->chat().run_command("visitor", "guisebook_download_skins", "1 1");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("missing privileges: server"), std::string::npos) << r.message;
    for (int i = 0; i < 20; ++i) world->step();
    EXPECT_FALSE(world->quit_requested());
    EXPECT_FALSE(files().exists("textures", "character_57.png"));
}

}  // namespace
}  // namespace wh::mods
