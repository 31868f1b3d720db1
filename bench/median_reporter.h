#pragma once

// Google Benchmark's console table showing only medians and spread when repeated, keeping each
// benchmark's median so that a subclass can print its ratios to the floors after the table.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    enum class Clock { Cpu, Real };

    explicit MedianReporter(Clock clock)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
        , clock(clock)
    { }

    void ReportRuns(const std::vector<Run> &reports) override
    {
        std::vector<Run> shown;
        for (auto const &run : reports)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"
                || run.aggregate_name == "cv")
                shown.push_back(run);
        ConsoleReporter::ReportRuns(shown);
        for (auto const &run : reports) {
            bool const median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || !(run.run_type == Run::RT_Iteration || median))
                continue;
            auto const &name = run.run_name;
            auto &entry = times[name.function_name + (name.args.empty() ? "" : "/" + name.args)];
            if (median || !entry.median)
                entry = {clock == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime(),
                    median};
        }
    }

protected:
    // In the benchmark's own time unit; the median when repeated, else the single run.
    std::optional<double> Time(const std::string &name) const
    {
        auto const found = times.find(name);
        return found == times.end() ? std::nullopt : std::optional<double>(found->second.time);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (auto const &[name, entry] : times)
            names.push_back(name);
        return names;
    }

private:
    struct Entry
    {
        double time = 0;
        bool median = false;
    };
    Clock clock;
    std::map<std::string, Entry> times;
};
