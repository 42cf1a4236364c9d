// What the process holds after one console line that loads as much land as the console
// accepts, once that land has unloaded again: at most twice what it held before the line.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/console/console.h"
#include "resident_memory.h"
#include "support/test_support.h"

namespace {

using wh::bench::resident_megabytes;

// Hands the console one line at a time, and calls `before(k)` as it asks for line k: by then
// it has answered every line before.
class line_by_line final : public std::streambuf {
public:
    line_by_line(std::vector<std::string> lines, std::function<void(std::size_t)> before)
        : lines_(std::move(lines)), before_(std::move(before)) {}

protected:
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        before_(next_);
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> lines_;
    std::function<void(std::size_t)> before_;
    std::string current_;
    std::size_t next_ = 0;
};

void a_whole_line_of_chunks_and_after(benchmark::State& state) {
    for (auto _ : state) {
        wh::test::temp_dir home;
        // A line one block thick, its chunks all new: 32 of them, 4,000 blocks, the most the
        // console takes. The line across the world after it is refused.
        const std::vector<std::string> lines = {
            "submit btn_survival",
            "step 1",
            "census 0,0,0 2527,0,0",
            "census 0,0,0 31000,0,0",
            "step 40",
            "step 5",
            "stats",
        };
        double before = 0, loaded = 0, after = 0;
        line_by_line input(lines, [&](std::size_t k) {
            if (k == 2) before = resident_megabytes();
            if (k == 3) loaded = resident_megabytes();
            if (k == 6) after = resident_megabytes();
        });
        std::istream in(&input);
        std::ostringstream out;
        wh::app::launch_options opts{.home = home.path(), .seed = 5, .source_dir = wh::test::source_dir()};
        (void)wh::app::run_console(opts, in, out);
        const std::string replies = out.str();
        state.counters["refused_the_line_across"] =
            replies.find("a box whose chunks hold at most") != std::string::npos ? 1 : 0;
        state.counters["rss_mb_before"] = before;
        state.counters["rss_mb_loaded"] = loaded;
        state.counters["rss_mb_after_unloading"] = after;
        state.counters["after_to_before"] = before > 0 ? after / before : 0;
    }
}
BENCHMARK(a_whole_line_of_chunks_and_after)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
