/*
 * Checks when UI graphics rebuild their meshes and what those meshes hold. Tests build objects
 * through the shared UI fixture, change a property that marks a graphic dirty, and call
 * runtime.Step(), which runs the canvas step where the rebuild happens. Enabled mesh modifiers on
 * the same object then edit the fresh mesh one after another. Expected positions are relative to
 * the pivot, so a step must come between a change and the check of its result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "engine/world/render/Texture2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// A mesh modifier that records the order it ran in and nudges every vertex right by `shift`.
class ShiftingEffect : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    if (trace != nullptr) trace->push_back(name);
    UIVertex vertex;
    // Each vertex is copied out, moved and written back, since changing the copy alone would leave
    // the mesh as it was.
    for (int32_t i = 0; i < vh.CurrentVertCount(); ++i) {
      vh.PopulateUIVertex(vertex, i);
      vertex.position.x += shift;
      vh.SetUIVertex(vertex, i);
    }
  }
  // Assigning shift marks nothing by itself, so a test calls this afterwards to get a rebuild.
  void Change() { SetGraphicDirty(); }

  std::string name;
  float shift = 0.0f;
  std::vector<std::string>* trace = nullptr;
};

class CanvasMeshTest : public testing::UiTest {
 protected:
  // A 100 × 50 box centred on its pivot.
  RectTransform& Box() {
    // Only the size is set; the centred anchors and pivot come from the layout's defaults, which
    // puts the corners at ±50 and ±25.
    RectLayout layout;
    layout.sizeDelta = {100, 50};
    return MakeRect("Box", &MakeCanvas(), layout);
  }
};

TEST_F(CanvasMeshTest, AGraphicRebuildsInTheCanvasStepOnlyWhenDirty) {
  auto& image = Box().GetGameObject().AddComponent<Image>();
  EXPECT_EQ(image.RebuildCount(), 0);  // not before the canvas step
  runtime.Step();
  EXPECT_EQ(image.RebuildCount(), 1);
  runtime.Step();
  EXPECT_EQ(image.RebuildCount(), 1);
  image.SetColor({1, 0, 0, 1});
  image.SetColor({1, 0, 0, 1});
  image.SetVerticesDirty();
  runtime.Step();
  EXPECT_EQ(image.RebuildCount(), 2);  // once however often it was marked

  const auto vertices = image.Mesh().Vertices();
  ASSERT_EQ(vertices.size(), 4u);
  // Two triangles share the diagonal from corner 0 to corner 2.
  EXPECT_EQ(image.Mesh().Indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(vertices[0].position, (Vector3{-50, -25, 0}));  // bottom-left
  EXPECT_EQ(vertices[2].position, (Vector3{50, 25, 0}));    // top-right
  EXPECT_EQ(vertices[2].uv0, (Vector2{1, 1}));
  EXPECT_EQ(vertices[1].color, (Color32{255, 0, 0, 255}));

  // A disabled graphic waits; enabling it marks it again.
  image.SetEnabled(false);
  image.SetVerticesDirty();
  runtime.Step();
  EXPECT_EQ(image.RebuildCount(), 2);
  image.SetEnabled(true);
  runtime.Step();
  EXPECT_EQ(image.RebuildCount(), 3);
}

TEST_F(CanvasMeshTest, EnabledModifiersRunInComponentOrder) {
  GameObject& object = Box().GetGameObject();
  auto& image = object.AddComponent<Image>();
  auto& first = object.AddComponent<ShiftingEffect>();
  auto& second = object.AddComponent<ShiftingEffect>();
  // The modifiers keep a pointer to this local vector, so it has to outlive the last step that
  // runs them.
  std::vector<std::string> trace;
  first.name = "first";
  first.shift = 1;
  first.trace = &trace;
  second.name = "second";
  second.shift = 10;
  second.trace = &trace;
  runtime.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second"}));
  // Both shifts add to the left edge: -50 + 1 + 10 = -39.
  EXPECT_FLOAT_EQ(image.Mesh().Vertices()[0].position.x, -39.0f);

  first.SetEnabled(false);  // disabling a modifier rebuilds its graphic without it
  runtime.Step();
  EXPECT_FLOAT_EQ(image.Mesh().Vertices()[0].position.x, -40.0f);
  second.shift = 20;
  second.Change();
  runtime.Step();
  // A rebuild starts from the unshifted quad, so earlier shifts do not pile up: -50 + 20 = -30.
  EXPECT_FLOAT_EQ(image.Mesh().Vertices()[0].position.x, -30.0f);
}

TEST_F(CanvasMeshTest, TexturesMaterialsAndMeshesOfTheGraphicKinds) {
  GameObject& object = Box().GetGameObject();
  auto& raw = object.AddComponent<RawImage>();
  // With no texture set, the graphic falls back to the shared white one.
  EXPECT_EQ(raw.MainTexture(), Texture2D::WhiteTexture());
  EXPECT_EQ(Texture2D::WhiteTexture()->RawPixels()[0], 255);
  EXPECT_EQ(Graphic::DefaultGraphicMaterial()->name, "Default UI Material");
  auto texture = std::make_shared<Texture2D>(8, 8);
  raw.SetTexture(texture);
  EXPECT_EQ(raw.MainTexture(), texture);
  raw.SetUvRect({0.25f, 0.5f, 0.5f, 0.25f});
  runtime.Step();
  EXPECT_EQ(raw.Mesh().Vertices()[0].uv0, (Vector2{0.25f, 0.5f}));
  // The top-right corner is the origin plus the size of the UV rectangle: 0.25 + 0.5 and 0.5 +
  // 0.25 both give 0.75.
  EXPECT_EQ(raw.Mesh().Vertices()[2].uv0, (Vector2{0.75f, 0.75f}));
  EXPECT_FALSE(raw.IsText());

  // Text: one quad per character that is not a space, in equal cells across the rectangle, corners
  // top-left first.
  RectLayout layout;
  layout.sizeDelta = {40, 10};
  auto& text = MakeRect("Label", nullptr, layout).GetGameObject().AddComponent<Text>();
  text.SetText("a é");
  runtime.Step();
  EXPECT_TRUE(text.IsText());
  const auto vertices = text.Mesh().Vertices();
  // Three characters make three cells of 40 / 3 each. The space takes up a cell but gets no quad,
  // and é counts as one character although UTF-8 stores it in two bytes, so two quads of four
  // vertices remain.
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[0].position, (Vector3{-20, 5, 0}));
  // Vertex 4 opens the second quad, which sits in the third cell: -20 + 2 * 40 / 3 = 20 / 3.
  EXPECT_EQ(vertices[4].position, (Vector3{20.0f / 3.0f, 5, 0}));
  EXPECT_EQ(vertices[6].position, (Vector3{20, -5, 0}));
  text.SetText("");
  runtime.Step();
  EXPECT_EQ(text.Mesh().CurrentVertCount(), 0);
}

}  // namespace
}  // namespace engine::ui
