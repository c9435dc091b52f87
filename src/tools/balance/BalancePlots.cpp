/*
 * Builds a gnuplot script that draws five PNGs comparing the policies, then runs gnuplot on it and
 * waits for the result. The script names its data and output files relative to the plots
 * directory, so the child process is started there. That directory and the data files must exist
 * beforehand; WriteSummaries creates both, and the column numbers used here follow the order it
 * writes. Failures come back as false with a message in `error`.
 */
#include "tools/balance/BalancePlots.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

extern char** environ;

namespace PylonBalance {
namespace {

// One line per policy over the same data column, `with` the gnuplot style.
std::string Lines(const std::vector<std::string>& policies, const std::string& file,
                  const std::string& using_, const std::string& with) {
    // The entries are joined by a comma and a backslash-newline, so gnuplot reads them as one plot
    // command. Policy "a" at index 0 gives 'data/a-levels.dat' using 1:2 with linespoints ls 1
    // title 'a'.
    std::string out;
    for (size_t i = 0; i < policies.size(); ++i) {
        out += fmt::format("{}'data/{}-{}.dat' using {} with {} ls {} title '{}'",
                           i ? ", \\\n     " : "", policies[i], file, using_, with, i + 1,
                           policies[i]);
    }
    return out + "\n";
}

// Settings carry over from one plot to the next in a gnuplot script, so each section undoes the
// log scale, range or key position that would spoil the following one. Policy i draws with line
// style i + 1, and five styles get a colour here.
std::string Script(const std::vector<std::string>& policies, double wallSeconds) {
    std::string s =
        "# Drawn by pylon-balance; run again with: gnuplot plots.gp\n"
        "set terminal pngcairo size 900,560 font 'Sans,11'\n"
        "set grid\n"
        "set key top left\n"
        "set style line 1 lc rgb '#1f77b4' lw 2\n"
        "set style line 2 lc rgb '#d62728' lw 2\n"
        "set style line 3 lc rgb '#2ca02c' lw 2\n"
        "set style line 4 lc rgb '#9467bd' lw 2\n"
        "set style line 5 lc rgb '#ff7f0e' lw 2\n"
        "set style fill transparent solid 0.2 noborder\n";
    // Level over time: the median with the 10-90 band, one colour per policy.
    s += "set output 'level.png'\nset title 'Main level over game time (median, 10-90 %)'\n"
         "set xlabel 'game hours'\nset ylabel 'main level'\nplot ";
    // Each policy adds two entries in the same style: the band between columns 3 and 4, then the
    // median on top of it. The band has no title, so the key shows a policy once.
    for (size_t i = 0; i < policies.size(); ++i) {
        s += fmt::format(
            "{}'data/{}-time.dat' using 1:3:4 with filledcurves ls {} notitle, \\\n"
            "     'data/{}-time.dat' using 1:2 with lines ls {} title '{}'",
            i ? ", \\\n     " : "", policies[i], i + 1, policies[i], i + 1, policies[i]);
    }
    s += "\n";
    // A log axis cannot show zero, so steps without rewards become NaN and gnuplot leaves them
    // out.
    s += "set output 'coins.png'\nset title 'Fight rewards per game hour (median)'\n"
         "set ylabel 'coins per hour'\nset logscale y\nplot " +
         Lines(policies, "time", "1:($5 > 0 ? $5 : NaN)", "lines") + "unset logscale y\n";
    s += "set xlabel 'main level'\n";
    // The range ends a little above 1 so that a win rate of 100 % stays clear of the frame.
    s += "set output 'winrate.png'\nset title 'Win rate by level'\nset ylabel 'wins / tries'\n"
         "set yrange [0:1.05]\nset key bottom left\nplot " +
         Lines(policies, "levels", "1:2", "linespoints") + "set autoscale y\nset key top left\n";
    s += "set output 'fight_length.png'\nset title 'Fight length by level (mean)'\n"
         "set ylabel 'seconds'\nplot " +
         Lines(policies, "levels", "1:3", "linespoints");
    // Column 4 holds minutes, so the threshold is converted too: 1800 seconds draws a line at 30.
    s += fmt::format(
        "set output 'walls.png'\nset title 'Time spent per level (median); walls above {:g} min'\n"
        "set ylabel 'game minutes (log scale)'\nset logscale y\nset offsets 0, 0, graph 0.1, 0\n"
        "plot ",
        wallSeconds / 60.0);
    s += Lines(policies, "levels", "1:($4 > 0 ? $4 : NaN)", "linespoints");
    // Drops the newline that Lines adds, since it would end the plot command before the threshold
    // line could join it.
    s.pop_back();
    s += fmt::format(", \\\n     {:g} with lines dt 2 lc rgb '#555555' title 'wall threshold'\n",
                     wallSeconds / 60.0);
    return s;
}

}  // namespace

bool DrawPlots(const std::string& outDir, const std::vector<std::string>& policies,
               double wallSeconds, std::string& error) {
    const std::string dir = outDir + "/plots";
    {
        // The inner block closes the stream, and so flushes the script, before gnuplot opens it.
        std::ofstream out(dir + "/plots.gp");
        out << Script(policies, wallSeconds);
        if (!out) {
            error = "cannot write " + dir + "/plots.gp";
            return false;
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes directory; the working directory of this process stays as it is.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    char gnuplot[] = "gnuplot", script[] = "plots.gp";
    char* argv[] = {gnuplot, script, nullptr};
    pid_t pid = 0;
    // The call returns its error number rather than setting errno. A child that starts but cannot
    // execute the program ends with status 127, which the exit check below turns into a failure.
    int rc = posix_spawnp(&pid, "gnuplot", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot run gnuplot (Debian package gnuplot-nox)";
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "gnuplot failed on " + dir + "/plots.gp";
        return false;
    }
    return true;
}

}  // namespace PylonBalance
