#pragma once
// Automatic layout: elements report sizes (ILayoutElement), controllers set them (ILayoutController).
// A rebuild runs in two axes, horizontal first: sizes are gathered bottom-up, then controllers place
// children top-down (self-fitting controllers before layout groups), so heights may follow widths.
// Canvases rebuild their whole tree every frame before input and drawing; code that needs final sizes
// at once calls LayoutRebuilder::ForceRebuildLayoutImmediate.

namespace engine {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // A negative value means "no opinion"; the element with the highest priority that has one wins.
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 1; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controls its own object's size (runs before the layout groups of the same object).
class ILayoutSelfController : public ILayoutController {};

class LayoutUtility {
public:
    static float GetMinSize(RectTransform* rect, int axis);
    static float GetPreferredSize(RectTransform* rect, int axis);  // never below the minimum
    static float GetFlexibleSize(RectTransform* rect, int axis);
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Places every rectangle of the tree from its anchors (after sizes changed).
    static void SyncTree(RectTransform* root);
};

}  // namespace engine
