#pragma once
// The placement tool as a prop of the table reaches it: the palette chooses a prop through PropsID::GetPreview. The
// editor's tool implements it and is found as PropPicker::found().

#include "level/Seam.h"

namespace level {

struct PropsID;

class PropPicker : public Seam<PropPicker> {
public:
    virtual ~PropPicker() = default;
    // Makes the prop the one to place next.
    virtual void LoadPreview(const PropsID& prop) = 0;
};

}  // namespace level
