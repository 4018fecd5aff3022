// Damaged record texts for the JSON record reader: it must fail cleanly, leave the target alone on failure, read
// exactly as the slower tree reader does, and whatever it accepts must write, read and write again to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/json/Record.h"
#include "level/workshop/PackData.h"
#include "tests/engine_json/TestRecords.h"

namespace {

template <class T>
void check(std::string_view text, const T& existing) {
    auto fresh = engine::json::read<T>(text);
    if (fresh) {
        std::string written = engine::json::write(fresh.value());
        auto again = engine::json::read<T>(written);
        if (!again || engine::json::write(again.value()) != written) std::abort();
    } else if (fresh.error().empty()) {
        std::abort();
    }

    T record = existing;
    const std::string before = engine::json::write(record);
    const engine::Result<> status = engine::json::readOver(text, record);
    if (!status && engine::json::write(record) != before) std::abort();

    T tree = existing;
    const engine::Result<> treeStatus = engine::json::detail::readOverTree(text, tree);
    if (status.ok() != treeStatus.ok() || status.error() != treeStatus.error()) std::abort();
    if (engine::json::write(tree) != engine::json::write(record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace testrecords;
    check(text, MapRecord{{{{{{"0", "1", "2", "3"}}}}}, {{{"5"}}}});
    check(text, DialogRecord{{{1, "Name", "Text", 2, true, "7", "f"}}});
    check(text, SwatchesData{{{0, {1, 0, 0, 1}}}});
    check(text, Scalars{1, 2, 3, 0.5f, {1.5f}, {true}});
    // The workshop's pack lists come from the back end.
    check(text, level::PackDataList{{{4, "9", 2, "Ann", "<color=red>Rooms</color>", "{}", 1700, 2026, "07", 2.5f, 3}}});
    return 0;
}
