#pragma once
/// Runs one probe in a child process of its own, so that each starts from a fresh process: its peak memory, its
/// CPU and its start-up are its own. The child is this same program, asked for that probe alone; it answers one
/// JSON object on standard output: {"figures":{...},"notes":[...]}.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bench {

/// Runs this program with `--probe probe` and `arguments`, and answers what the child printed. A child that fails or
/// prints no JSON answers {"notes":[why, and the end of what it wrote to standard error]}; its standard error
/// is kept in `log`.
nlohmann::ordered_json runChild(const std::string& probe, const std::vector<std::string>& arguments,
                                const std::filesystem::path& log);

}  // namespace bench
