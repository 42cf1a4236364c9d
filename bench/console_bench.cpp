// The console: a census of 3,000 loaded blocks, as a script asks for it.
#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/console/console.h"
#include "support/test_support.h"

namespace wh::app {

namespace {

// Gives the console its lines one at a time: the set-up first, then the measured command for
// as long as the benchmark runs. The console asks for a line only once it has answered the
// one before, so the benchmark's clock runs while it answers the measured command.
class paced_lines final : public std::streambuf {
public:
    paced_lines(std::vector<std::string> setup, std::string measured, benchmark::State& state)
        : setup_(std::move(setup)), measured_(std::move(measured)), state_(state) {}

protected:
    int_type underflow() override {
        if (next_ < setup_.size())
            line_ = setup_[next_++] + "\n";
        else if (state_.KeepRunning())
            line_ = measured_ + "\n";
        else
            return traits_type::eof();
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::vector<std::string> setup_;
    std::string measured_;
    benchmark::State& state_;
    std::size_t next_ = 0;
    std::string line_;
};

}  // namespace

// 15 by 10 by 20 blocks of generated land, loaded by the first census.
void BM_census_3000_blocks(benchmark::State& state) {
    test::temp_dir home;
    const launch_options opts{
        .home = home.path(), .seed = 7, .script = home.path() / "script.txt", .source_dir = test::source_dir()};
    const std::string census = "census -128,-80,-160 111,79,159";
    paced_lines lines({"submit btn_survival", census}, census, state);
    std::istream in(&lines);
    std::ostringstream out;
    run_console(opts, in, out);
    if (out.str().find(R"("ok":false)") != std::string::npos) state.SkipWithError("a command failed");
}
BENCHMARK(BM_census_3000_blocks)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace wh::app
