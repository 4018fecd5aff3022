/*
 * Keeps a published pack for its cell, shows it, and hands the cell to the workshop page when
 * opened.
 */
#include "frontend/workshop/MapWorkshopSlot.h"

#include <any>

#include "engine/text/NumberText.h"
#include "frontend/menu/TagFilter.h"
#include "frontend/workshop/WorkshopLoad.h"

namespace frontend {

namespace {
constexpr float kBestGrade = 5.0f;
}

void MapWorkshopSlot::awake() {
    onMessage("OpenSlot", [this](const std::any&) { OpenSlot(); });
}

void MapWorkshopSlot::AktivData(const level::PackData& pack) {
    Data = pack;
    // The cleaned name replaces the one in Data, so code reading the cell's pack later gets it as
    // well.
    Data.NamePack = stripTagsExceptColour(pack.NamePack);
    if (engine::Text* name = Name.get()) name->text = Data.NamePack;
    // A grade of 4 fills 0.8 of the star.
    if (engine::Image* star = Star.get()) star->setFillAmount(Data.MapScore / kBestGrade);
    if (engine::Text* count = PlayCount.get()) count->text = engine::text::intText(Data.PlayCount);
}

void MapWorkshopSlot::OpenSlot() {
    if (WorkshopLoad* workshop = WorkshopLoad::APIworkshopLoad.get()) workshop->OpenSlot(this);
}

}  // namespace frontend
