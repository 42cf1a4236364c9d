// Kills the real game at random moments while items move between a chest and the player and
// the chest's block unloads and loads again. Every time, the world must open again and equal
// one of its saves: the items are never in both places and never in neither. Stopped by
// SIGINT or SIGTERM instead, it saves first and loses nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "console_process.h"
#include "support/test_support.h"

namespace wh::test {
namespace {

using nlohmann::json;

constexpr const char* chest = "2,1,0";
constexpr const char* item = "default:dirt";
constexpr int item_total = 10;
constexpr int rounds = 8;
// Far enough that the chest's block leaves the active range and, after its 30 s, unloads.
constexpr const char* far_away = "400,1,0";
constexpr double unload_wait_s = 35;
// About as long as such a trip takes, and as a save after a move.
constexpr unsigned trip_window_ms = 4000;
constexpr unsigned save_window_us = 20000;

// Where the items are at one moment.
struct item_places {
    int chest = 0, player = 0;
    bool operator==(const item_places&) const = default;
};

int count_items(const json& lists) {
    int n = 0;
    if (!lists.is_object()) return 0;
    for (const auto& [name, stacks] : lists.items())
        for (const auto& stack : stacks)
            if (stack.is_object() && stack.value("name", "") == item) n += stack.value("count", 0);
    return n;
}

class game {
public:
    game(const std::filesystem::path& home, const std::filesystem::path& log)
        : process_(game_binary(), {"--console", "--home", home.string(), "--seed", "7", "--set", "mg_name=flat"}, log) {
    }

    // The reply of a command that must succeed.
    json ok(const std::string& line) {
        auto reply = process_.command(line);
        if (!reply) throw std::runtime_error("no reply to '" + line + "'");
        json j = json::parse(*reply, nullptr, false);
        if (!j.is_object() || !j.value("ok", false)) throw std::runtime_error("'" + line + "' failed: " + *reply);
        return j;
    }

    item_places places() {
        json node = ok(std::string("node ") + chest);
        if (node.value("name", "") != "default:chest") throw std::runtime_error("the chest is gone: " + node.dump());
        return {.chest = count_items(node["inventory"]), .player = count_items(ok("player")["inventory"])};
    }

    console_process& process() { return process_; }

private:
    console_process process_;
};

std::string places_text(item_places p) {
    return "chest " + std::to_string(p.chest) + ", player " + std::to_string(p.player);
}

TEST(WorldKill, TheWorldAlwaysEqualsOneOfItsSaves) {
    ASSERT_TRUE(std::filesystem::exists(game_binary())) << game_binary();
    temp_dir home;
    auto log = home.path() / "stderr.log";
    // A failure names its seed; WH_KILL_SEED plays that run again.
    const char* chosen = std::getenv("WH_KILL_SEED");
    const unsigned seed = chosen && *chosen ? unsigned(std::stoul(chosen)) : std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed) + ", game output in " + log.string());
    std::mt19937 random(seed);
    auto chance = [&](int in) { return int(random() % unsigned(in)) == 0; };

    // Every state the items were in since the last save the game acknowledged: after a kill,
    // the world must hold one of them.
    std::vector<item_places> since_last_save;
    try {
        {
            game g(home.path(), log);
            g.ok("submit btn_survival");
            g.ok(std::string("set ") + chest + " default:chest");
            g.ok(std::string("give \"") + item + " " + std::to_string(item_total) + "\"");
            g.ok("save");
            since_last_save = {g.places()};
            ASSERT_EQ(since_last_save.back(), (item_places{0, item_total}));
            g.process().kill_now();
        }
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            game g(home.path(), log);
            g.ok("submit btn_survival");
            item_places now = g.places();
            ASSERT_EQ(now.chest + now.player, item_total) << places_text(now);
            ASSERT_NE(std::find(since_last_save.begin(), since_last_save.end(), now), since_last_save.end())
                << places_text(now) << " was never saved";
            since_last_save = {now};

            // Moves some of the items one way or the other; false when there was nothing to move.
            auto move_some = [&] {
                bool to_chest = now.player > 0 && (now.chest == 0 || chance(2));
                int from_count = to_chest ? now.player : now.chest;
                if (from_count == 0) return false;
                int n = 1 + int(random() % unsigned(from_count));
                std::string from = to_chest ? "main:1" : std::string(chest) + "/main:1";
                std::string to = to_chest ? std::string(chest) + "/main:1" : "main:1";
                g.ok("move " + from + " " + to + " " + std::to_string(n));
                return true;
            };
            auto note_places = [&](const char* when) {
                now = g.places();
                ASSERT_EQ(now.chest + now.player, item_total) << places_text(now) << " " << when;
                since_last_save.push_back(now);
            };

            const int commands = 3 + int(random() % 12);
            for (int c = 0; c < commands; ++c) {
                if (chance(4)) {
                    // Away and back: the chest's block unloads, joins a save, and loads again.
                    g.ok(std::string("teleport ") + far_away);
                    g.ok("step " + std::to_string(unload_wait_s));
                    g.ok("teleport 0,1,0");
                } else if (chance(5)) {
                    g.ok("save");
                    since_last_save = {since_last_save.back()};
                } else {
                    if (!move_some()) continue;
                    g.ok("step 0.5");
                }
                note_places("while running");
            }
            // SIGINT and SIGTERM save before the game stops: nothing since the last save is lost.
            if (chance(4)) {
                int status = g.process().stop_with(chance(2) ? SIGINT : SIGTERM);
                ASSERT_NE(status, -1) << "the game did not stop by itself";
                since_last_save = {now};
                continue;
            }
            // The kill: between commands; in the middle of the save that carries a move; or at
            // a random moment of a trip away, while blocks generate, autosaves run and the
            // chest's block unloads.
            switch (random() % 3) {
                case 0:
                    break;
                case 1:
                    if (move_some()) note_places("after a move");
                    g.process().send("save");
                    std::this_thread::sleep_for(std::chrono::microseconds(random() % save_window_us));
                    break;
                default:
                    g.process().send(std::string("teleport ") + far_away);
                    g.process().send("step " + std::to_string(unload_wait_s));
                    std::this_thread::sleep_for(std::chrono::milliseconds(random() % trip_window_ms));
            }
            g.process().kill_now();
        }
    } catch (const std::exception& e) { FAIL() << e.what(); }
}

}  // namespace
}  // namespace wh::test
