/*
 * Holds the one shared set of metrics, created on first use; install can destroy the previous set,
 * so a reference from active must not be kept across it.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/FixedTextMetrics.h"

namespace engine {
namespace {

std::shared_ptr<const TextMetrics>& installed() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<FixedTextMetrics>();
    return metrics;
}

}  // namespace

const TextMetrics& TextMetrics::active() { return *installed(); }

void TextMetrics::install(std::shared_ptr<const TextMetrics> metrics) {
    installed() = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
}

}  // namespace engine
