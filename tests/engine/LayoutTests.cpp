/*
 * Checks where rectangles end up once anchors, scale and layout groups are applied. Each test
 * builds a tree under the fixture's canvas and compares world rectangles with sums worked out by
 * hand. The group tests first settle the layout, either at once with RebuildNow or by passing a
 * frame. Widths come from the parent inwards and heights follow from the content, which is why a
 * wrapped label can only be measured once its width is known.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiSceneFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace ll {

class LayoutTest : public UiSceneFixture {};

TEST_F(LayoutTest, AnchorsPivotAndScalePlaceChildrenInsideParents) {
    Object& panel = Box(*canvasObject, "Panel", {100, 200, 400, 300});
    panel.rect.scale = {2.0F, 2.0F};
    panel.rect.pivot = {0.0F, 0.0F};
    Object& stretched = panel.AddChild("Stretched");
    stretched.rect.Stretch(10, 20, 30, 40);
    Object& corner = panel.AddChild("Corner");
    corner.rect.Pin({1, 1}, {-10, -10}, {50, 60});  // bottom right, pivot on it

    // Scale about the pivot (the top left here) doubles everything inside.
    EXPECT_EQ(panel.WorldRect(), (Rect{100, 200, 800, 600}));
    // The insets are left, top, right and bottom: 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240
    // high. The scale doubles both, along with the offset from (100, 200).
    EXPECT_EQ(stretched.WorldRect(), (Rect{120, 240, 720, 480}));
    // Before scaling, the corner's left edge is 400 - 10 - 50 = 340 and its top 300 - 10 - 60 =
    // 230 inside the panel.
    EXPECT_EQ(corner.WorldRect(), (Rect{100 + 2 * 340, 200 + 2 * 230, 100, 120}));
}

TEST_F(LayoutTest, VerticalGroupStacksControlledChildrenAndFitsItsHeight) {
    Object& list = Box(*canvasObject, "List", {0, 0, 600, 10});
    auto& group = list.AddComponent<LayoutGroup>(LayoutDirection::Vertical, 10.0F);
    group.padding = {20, 30, 20, 40};
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpandWidth = true;
    group.fitHeight = true;
    Object& title = list.AddChild("Title");
    title.AddComponent<Label>("Hello").fontSize = 40.0F;
    Object& fixed = list.AddChild("Fixed");
    fixed.AddComponent<LayoutElement>(-1.0F, 120.0F);
    list.AddChild("Hidden").SetActive(false);  // inactive children take no room

    Layout::RebuildNow(list);

    const float lineHeight = 40.0F * 1.25F;  // the estimating measurer's line
    EXPECT_EQ(title.WorldRect(), (Rect{20, 30, 560, lineHeight}));
    EXPECT_EQ(fixed.WorldRect(), (Rect{20, 30 + lineHeight + 10, 560, 120}));
    // 30 + 50 + 10 + 120 + 40 = 250 replaces the starting height of 10. Only one gap is counted,
    // because Hidden adds no spacing either.
    EXPECT_FLOAT_EQ(list.WorldRect().h, 30 + lineHeight + 10 + 120 + 40);
}

TEST_F(LayoutTest, WrappedLabelHeightFollowsTheWidthItIsGiven) {
    Object& column = Box(*canvasObject, "Column", {0, 0, 200, 1000});
    auto& group = column.AddComponent<LayoutGroup>(LayoutDirection::Vertical);
    group.controlChildWidth = group.controlChildHeight = group.childForceExpandWidth = true;
    Object& text = column.AddChild("Text");
    auto& label = text.AddComponent<Label>("one two three four five six");
    label.fontSize = 20.0F;  // 11 units a glyph: "one two three four" (198) fills a line
    Layout::RebuildNow(column);
    const float lineHeight = 25.0F;
    EXPECT_FLOAT_EQ(text.WorldRect().w, 200.0F);
    EXPECT_FLOAT_EQ(text.WorldRect().h, 2 * lineHeight);
    // The preferred width ignores the column: all 27 characters on one line at 11 units make 297,
    // not the 200 the label was given.
    EXPECT_FLOAT_EQ(Layout::PreferredWidth(text), std::ceil(27 * 11.0F));
}

TEST_F(LayoutTest, HorizontalGroupAlignsAndSharesSpareRoomByFlexibleWidth) {
    struct Case {
        bool expand;
        Align align;
        std::vector<float> xs;
        std::vector<float> ws;
    };
    // The row needs 100 + 10 + 200 = 310 and leaves 690 spare. Centring starts it at 690 / 2 =
    // 345. With expand each child gains 345, giving widths 445 and 545, and B starts at 445 + 10 =
    // 455.
    const std::vector<Case> cases = {
        {false, Align::Left, {0, 110}, {100, 200}},
        {false, Align::Center, {345, 455}, {100, 200}},  // 310 wide row in 1000
        {false, Align::Right, {690, 800}, {100, 200}},
        {true, Align::Left, {0, 455}, {445, 545}},  // 690 spare, split evenly
    };
    for (const Case& c : cases) {
        Object& row = Box(*canvasObject, "Row", {0, 0, 1000, 100});
        auto& group = row.AddComponent<LayoutGroup>(LayoutDirection::Horizontal, 10.0F);
        group.childAlignment = c.align;
        group.controlChildWidth = true;
        group.childForceExpandWidth = c.expand;
        Object& a = row.AddChild("A");
        a.AddComponent<LayoutElement>(100.0F, 50.0F);
        Object& b = row.AddChild("B");
        b.AddComponent<LayoutElement>(200.0F, 50.0F);
        Layout::RebuildNow(row);
        EXPECT_FLOAT_EQ(a.WorldRect().x, c.xs[0]);
        EXPECT_FLOAT_EQ(b.WorldRect().x, c.xs[1]);
        EXPECT_FLOAT_EQ(a.WorldRect().w, c.ws[0]);
        EXPECT_FLOAT_EQ(b.WorldRect().w, c.ws[1]);
        // A destroyed object goes at the end of the frame, so one passes before the next case adds
        // another Row.
        row.Destroy();
        Frame();
    }
}

TEST_F(LayoutTest, GridFillsRowsAndGrowsToFitItsCells) {
    Object& grid = Box(*canvasObject, "Grid", {0, 0, 700, 0});
    auto& group = grid.AddComponent<LayoutGroup>(LayoutDirection::Grid, 20.0F);
    group.cellSize = {200, 150};
    group.padding = Padding::All(10);
    group.fitHeight = true;
    for (int i = 0; i < 5; ++i) grid.AddChild("Cell" + std::to_string(i));
    Layout::RebuildNow(grid);
    // (700 - 20 + 20) / 220 = 3 columns; 2 rows.
    EXPECT_EQ(grid.Find("Cell2")->WorldRect(), (Rect{10 + 2 * 220, 10, 200, 150}));
    EXPECT_EQ(grid.Find("Cell3")->WorldRect(), (Rect{10, 10 + 170, 200, 150}));
    // Five cells in three columns need two rows, the second only partly filled, so the height
    // grows from 0 to 340.
    EXPECT_FLOAT_EQ(grid.WorldRect().h, 10 + 150 + 20 + 150 + 10);
}

TEST_F(LayoutTest, NestedGroupsSettleAtFrameEndOutsideFirst) {
    Object& outer = Box(*canvasObject, "Outer", {0, 0, 500, 0});
    auto& outerGroup = outer.AddComponent<LayoutGroup>(LayoutDirection::Vertical, 5.0F);
    outerGroup.fitHeight = true;
    outerGroup.controlChildWidth = outerGroup.controlChildHeight = outerGroup.childForceExpandWidth = true;
    Object& inner = outer.AddChild("Inner");
    auto& innerGroup = inner.AddComponent<LayoutGroup>(LayoutDirection::Horizontal);
    innerGroup.controlChildWidth = innerGroup.childForceExpandWidth = true;
    Object& leaf = inner.AddChild("Leaf");
    leaf.AddComponent<LayoutElement>(-1.0F, 80.0F);
    // The inner row controls widths only, so the leaf keeps the height set here, while its width
    // of 10 is replaced by the full 500.
    leaf.rect.size = {10, 80};
    Object& after = outer.AddChild("After");
    after.AddComponent<LayoutElement>(-1.0F, 30.0F);

    Frame();

    EXPECT_FLOAT_EQ(inner.WorldRect().h, 80.0F);
    EXPECT_FLOAT_EQ(leaf.WorldRect().w, 500.0F);  // the inner row knew its width from the outer column
    // After starts at 80 + 5 = 85, and its own 30 brings the outer column to 115.
    EXPECT_FLOAT_EQ(after.WorldRect().y, 85.0F);
    EXPECT_FLOAT_EQ(outer.WorldRect().h, 115.0F);
}

}  // namespace ll
