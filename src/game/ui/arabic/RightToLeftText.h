#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UiComponent.h"

#include <vector>

namespace skyvale {

/// What the twins and the manual fixers share: a text in reading order, and how to shape it.
class RightToLeftText : public UiComponent {
public:
    QString Text;
    bool ShowTashkeel = false;
    bool UseHinduNumbers = false;
    Ref<Object> rectTransform;
    /// The ancestors it had when it woke, nearest first.
    std::vector<Ref<Object>> OldRectTransformParents;
    Alignment initAlignment = Alignment::MiddleLeft;
    bool isInputField = false;

    virtual void FixTextForUI() = 0;

    void GetRectTransformParents(std::vector<Ref<Object>>& rectTransforms) const
    {
        rectTransforms.clear();
        for (Object* parent = Owner().Parent(); parent; parent = parent->Parent())
            rectTransforms.emplace_back(parent);
    }

    bool CheckRectTransformParentsIfChanged() const
    {
        std::vector<Ref<Object>> parents;
        GetRectTransformParents(parents);
        return parents != OldRectTransformParents;
    }
};

} // namespace skyvale
