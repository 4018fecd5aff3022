#pragma once
// One cell of the workshop page: a published pack with its name, its grade as a star fill and its play count.
// Its button opens the pack.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/workshop/PackData.h"

namespace frontend {

class MapWorkshopSlot : public engine::Behaviour {
public:
    level::PackData Data;  // its pack, the name cleaned of tags other than colour
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> Star;  // filled by the grade out of 5
    engine::Ref<engine::Text> PlayCount;

    ENGINE_REFLECT(MapWorkshopSlot, Name, Star, PlayCount)

    // Takes "OpenSlot" from its button.
    void awake() override;
    // Shows the pack and keeps it with the cleaned name.
    void AktivData(const level::PackData& pack);
    // Opens this pack on the workshop page.
    void OpenSlot();
};

}  // namespace frontend
