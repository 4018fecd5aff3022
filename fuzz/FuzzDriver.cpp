// Stand-alone driver for fuzz entry points when the build has no libFuzzer: it feeds every file of the corpus
// folders given on the command line, then a fixed number of seeded mutations of them (bit flips, cuts, splices,
// repeated bytes), so a sanitizer build exercises the parser on damaged input on every test run.
//   -runs=N            mutations to try (20000 unless a time budget is given)
//   -max_total_time=S  keep mutating for S seconds (for long runs of targets libFuzzer cannot build)
//   -seed=N            the mutations' seed (12345; a time budget alone picks one); the same seed and corpus
//                      replay the same inputs, so a crash of a long run can be found again

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes mutate(const Bytes& seed, const Bytes& other, std::mt19937& rng) {
    Bytes out = seed;
    std::uniform_int_distribution<int> kind(0, 4);
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    switch (kind(rng)) {
    case 0:  // flip a few bits
        for (int i = 0; i < 4 && !out.empty(); ++i) out[pick(out.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
        break;
    case 1:  // cut short
        out.resize(pick(out.size() + 1));
        break;
    case 2:  // splice with another seed
        if (!other.empty()) {
            out.resize(pick(out.size() + 1));
            out.insert(out.end(), other.begin() + static_cast<std::ptrdiff_t>(pick(other.size())), other.end());
        }
        break;
    case 3:  // repeat a byte run, deepening nesting and lengths
        if (!out.empty()) {
            std::size_t at = pick(out.size());
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), 32, out[at]);
        }
        break;
    default:  // random bytes
        for (int i = 0; i < 8 && !out.empty(); ++i) out[pick(out.size())] = static_cast<std::uint8_t>(rng());
        break;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bytes> corpus;
    long iterations = -1;
    long seconds = 0;
    long seed = -1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0) {
            iterations = std::atol(arg.c_str() + 6);
            continue;
        }
        if (arg.rfind("-max_total_time=", 0) == 0) {
            seconds = std::atol(arg.c_str() + 16);
            continue;
        }
        if (arg.rfind("-seed=", 0) == 0) {
            seed = std::atol(arg.c_str() + 6);
            continue;
        }
        std::filesystem::path path(arg);
        if (std::filesystem::is_directory(path)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) corpus.push_back(readFile(file));
        } else if (std::filesystem::is_regular_file(path)) {
            corpus.push_back(readFile(path));
        }
    }
    if (corpus.empty()) corpus.push_back({});
    for (const auto& input : corpus) LLVMFuzzerTestOneInput(input.data(), input.size());

    if (iterations < 0 && seconds == 0) iterations = 20000;
    if (seed < 0) seed = seconds > 0 ? static_cast<long>(std::random_device{}() & 0x7FFFFFFF) : 12345;
    std::printf("fuzz: seed %ld\n", seed);
    std::fflush(stdout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    long done = 0;
    for (; iterations < 0 || done < iterations; ++done) {
        // The clock is read every thousand inputs only, so short inputs keep their pace.
        if (seconds > 0 && done % 1000 == 0 && std::chrono::steady_clock::now() >= until) break;
        const Bytes& base = corpus[static_cast<std::size_t>(done) % corpus.size()];
        const Bytes& other = corpus[rng() % corpus.size()];
        Bytes input = mutate(base, other, rng);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("fuzz: %zu corpus inputs, %ld mutations, no crash\n", corpus.size(), done);
    return 0;
}
