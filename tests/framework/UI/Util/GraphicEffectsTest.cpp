/*
 * Checks four UI effects end to end: particles drawn as interface quads, mirrored or turned
 * sprites, colour gradients and scrolling raw images. The fixture tests build a box under a
 * canvas, attach a graphic and usually an effect, then let the runtime step so the mesh is
 * rebuilt. Assertions read the resulting vertices, indices and texture coordinates, so a setter's
 * effect on a mesh shows up after the next step or an explicit rebuild. One test sits outside the
 * fixture and checks angle and direction arithmetic without a canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/ParticleSystemRenderer.h"
#include "engine/world/render/Texture2D.h"
#include "framework/UI/Util/FlowingRawImage.h"
#include "framework/UI/Util/SpriteFlip.h"
#include "framework/UI/Util/UIGradient.h"
#include "framework/UI/Util/UIParticle.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/framework/UI/WidgetFieldSetter.h"

namespace {

using engine::GameObject;
using engine::Particle;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Color;
using engine::ui::Color32;
using engine::ui::RectTransform;
using Velmorant::UI::Util::FlowingRawImage;
using Velmorant::UI::Util::SpriteFlip;
using Velmorant::UI::Util::UIGradient;
using Velmorant::UI::Util::UIParticle;

// Each call to Box makes its own canvas, so two boxes in one test would not share a parent or a
// scale factor. Expected coordinates throughout rest on the 100 × 50 size: with a centred pivot
// the corners lie at ±50 and ±25.
class GraphicEffectsTest : public engine::ui::testing::UiTest {
 protected:
  // A 100 × 50 box centred on its pivot under a canvas.
  RectTransform& Box(const std::string& name) {
    engine::ui::RectLayout layout;
    layout.sizeDelta = {100.0f, 50.0f};
    return MakeRect(name, &MakeCanvas(), layout);
  }

  // A particle system with a renderer whose material shows `texture`, then the interface particle.
  UIParticle& ParticleGraphic(std::shared_ptr<engine::Texture2D> texture = nullptr) {
    // The interface particle is added last, when the system and renderer it takes over are already
    // on the object. A null texture still leaves a material in place, which differs from having no
    // renderer at all.
    GameObject& object = Box("Particles").GetGameObject();
    object.AddComponent<ParticleSystem>().Main().maxParticles = 8;
    auto material = std::make_shared<engine::Material>();
    material->mainTexture = std::move(texture);
    object.AddComponent<engine::ParticleSystemRenderer>().SetSharedMaterial(material);
    return object.AddComponent<UIParticle>();
  }
};

// Compares x, y and the first texture coordinates. Depth and colour are ignored, so a test that
// cares about them needs its own assertion.
void ExpectVertex(const engine::ui::UIVertex& vertex, Vector3 position, Vector2 uv) {
  EXPECT_NEAR(vertex.position.x, position.x, 1e-4f);
  EXPECT_NEAR(vertex.position.y, position.y, 1e-4f);
  EXPECT_NEAR(vertex.uv0.x, uv.x, 1e-6f);
  EXPECT_NEAR(vertex.uv0.y, uv.y, 1e-6f);
}

TEST_F(GraphicEffectsTest, ParticleGraphicTakesOverTheSystemAndSimulatesItEachFrame) {
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  UIParticle& graphic = ParticleGraphic(texture);
  ParticleSystem& system = *graphic.Particle();
  // With the renderer disabled, the graphic's mesh is what draws the particles, and they do not
  // appear twice.
  EXPECT_FALSE(graphic.ParticleRenderer()->Enabled());
  EXPECT_EQ(graphic.MainTexture(), texture);
  EXPECT_EQ(graphic.GetMaterial()->name, "Default UI Material");  // its own copy, textured
  // The texture must go onto a copy: written to the shared default material, it would show up in
  // other graphics using that material.
  EXPECT_EQ(engine::ui::Graphic::DefaultGraphicMaterial()->mainTexture, nullptr);

  // The graphic drives the system itself and passes it scaled time: a step of 0.1 at scale 0.5
  // simulates 0.05.
  runtime.GetTime().SetTimeScale(0.5f);
  runtime.Step(0.1f);
  EXPECT_EQ(system.SimulateCount(), 1);
  EXPECT_FLOAT_EQ(system.LastSimulate().t, 0.05f);
  EXPECT_TRUE(system.LastSimulate().withChildren);
  EXPECT_FALSE(system.LastSimulate().restart);
  EXPECT_TRUE(system.LastSimulate().fixedTimeStep);
  // With unscaled time the same 0.1 step arrives whole, so the system's clock reads 0.05 + 0.1 =
  // 0.15 afterwards.
  system.Main().useUnscaledTime = true;
  graphic.SetWithChildren(false);
  runtime.Step(0.1f);
  EXPECT_FLOAT_EQ(system.LastSimulate().t, 0.1f);
  EXPECT_FALSE(system.LastSimulate().withChildren);
  EXPECT_FLOAT_EQ(system.Time(), 0.15f);

  // No live particles: an empty mesh, rebuilt every frame.
  EXPECT_EQ(graphic.Mesh().CurrentVertCount(), 0);
  EXPECT_EQ(graphic.RebuildCount(), 2);

  graphic.Replay();
  EXPECT_EQ(system.RestartCount(), 0);  // a rewinding simulate, not a restart
  EXPECT_FLOAT_EQ(system.Time(), 0.0f);
  EXPECT_TRUE(system.IsPlaying());
}

TEST_F(GraphicEffectsTest, ParticleGraphicWithoutAMaterialDrawsWhite) {
  GameObject& object = Box("Bare").GetGameObject();
  // No renderer is added, so there is no material to take over. The material stays null and the
  // texture falls back to plain white rather than null.
  object.AddComponent<ParticleSystem>();
  UIParticle& graphic = object.AddComponent<UIParticle>();
  EXPECT_EQ(graphic.GetMaterial(), nullptr);
  EXPECT_EQ(graphic.MainTexture(), engine::Texture2D::WhiteTexture());
}

TEST_F(GraphicEffectsTest, ParticleQuadsFollowPositionSizeRotationColourAndTheTextureSheet) {
  UIParticle& graphic = ParticleGraphic();
  ParticleSystem& system = *graphic.Particle();
  // Four columns by two rows give 8 frames, each 0.25 wide and 0.5 high in texture coordinates.
  // Frames count from the top row while v grows upwards, so row 1 covers v from 0 to 0.5 and row 0
  // from 0.5 to 1.
  auto& sheet = system.TextureSheetAnimation();
  sheet.enabled = true;
  sheet.numTilesX = 4;
  sheet.numTilesY = 2;

  Particle plain;
  plain.position = {10.0f, 20.0f, 5.0f};
  plain.startSize3D = {4.0f, 2.0f, 1.0f};
  plain.startColor = {10, 20, 30, 40};
  plain.startLifetime = 2.0f;
  plain.remainingLifetime = 1.0f;  // age 0.5: frame 4 of 8, row 1, column 0
  Particle turned = plain;
  turned.position = {};
  turned.rotation = -90.0f;  // a quarter turn anticlockwise
  turned.startSize3D = {2.0f, 2.0f, 1.0f};
  turned.remainingLifetime = 2.0f;  // age 0: frame 0
  // Each particle becomes four vertices and six indices, in list order: vertices 0 to 3 belong to
  // the first and 4 to 7 to the second, 12 indices in all.
  const std::vector<Particle> particles{plain, turned};
  system.SetParticles(particles);
  runtime.Step();

  const auto vertices = graphic.Mesh().Vertices();
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(graphic.Mesh().CurrentIndexCount(), 12);
  // Corners run bottom-left, top-left, top-right, bottom-right. A 4 × 2 quad centred on (10, 20)
  // spans x from 8 to 12 and y from 19 to 21.
  ExpectVertex(vertices[0], {8, 19, 0}, {0.0f, 0.0f});
  ExpectVertex(vertices[1], {8, 21, 0}, {0.0f, 0.5f});
  ExpectVertex(vertices[2], {12, 21, 0}, {0.25f, 0.5f});
  ExpectVertex(vertices[3], {12, 19, 0}, {0.25f, 0.0f});
  // The particle's own depth of 5 is flattened so the quad lies in the plane of the canvas. The
  // helper above does not look at z, hence the separate check.
  EXPECT_EQ(vertices[0].position.z, 0.0f);
  EXPECT_EQ(vertices[0].color, (Color32{10, 20, 30, 40}));
  // Turned a quarter anticlockwise, the bottom-left corner lies bottom-right; frame 0 is the top-left
  // tile.
  ExpectVertex(vertices[4], {1, -1, 0}, {0.0f, 0.5f});
  ExpectVertex(vertices[5], {-1, -1, 0}, {0.0f, 1.0f});
  ExpectVertex(vertices[6], {-1, 1, 0}, {0.25f, 1.0f});
  ExpectVertex(vertices[7], {1, 1, 0}, {0.25f, 0.5f});
}

TEST_F(GraphicEffectsTest, ParticleCentresComeFromTheSimulationSpace) {
  UIParticle& graphic = ParticleGraphic();
  ParticleSystem& system = *graphic.Particle();
  graphic.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
  GameObject& other = GameObject::Create("Space");
  other.GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
  Particle particle;
  // A zero size collapses the quad onto its centre, so any one vertex gives the particle's centre
  // directly.
  particle.startSize3D = {};
  particle.position = {110.0f, 0.0f, 0.0f};
  const std::vector<Particle> one{particle};
  system.SetParticles(one);

  // The same stored position (110, 0) is read differently in each space, with the graphic at (100,
  // 0). Local keeps 110. World subtracts the graphic's position, giving 10. Custom without an
  // object acts like local. Custom with the graphic itself goes out to 210 and back to 110. Custom
  // with the other object goes to (110, 50) and then to (10, 50).
  struct Case {
    engine::ParticleSystemSimulationSpace space;
    GameObject* custom;
    engine::ParticleSystemScalingMode scaling;
    Vector2 center;
  } cases[] = {
      {engine::ParticleSystemSimulationSpace::Local,
       nullptr,
       engine::ParticleSystemScalingMode::Local,
       {110, 0}},
      {engine::ParticleSystemSimulationSpace::World,
       nullptr,
       engine::ParticleSystemScalingMode::Local,
       {10, 0}},
      {engine::ParticleSystemSimulationSpace::Custom,
       nullptr,
       engine::ParticleSystemScalingMode::Local,
       {110, 0}},
      {engine::ParticleSystemSimulationSpace::Custom,
       &graphic.GetGameObject(),
       engine::ParticleSystemScalingMode::Local,
       {110, 0}},
      {engine::ParticleSystemSimulationSpace::Custom,
       &other,
       engine::ParticleSystemScalingMode::Local,
       {10, 50}},
  };
  for (const Case& c : cases) {
    system.Main().simulationSpace = c.space;
    system.Main().customSimulationSpace = c.custom;
    system.Main().scalingMode = c.scaling;
    // An explicit rebuild applies the new settings without advancing the simulation.
    graphic.Rebuild();
    // A fatal assertion, because the next line indexes the first vertex and must not run on an
    // empty mesh.
    ASSERT_EQ(graphic.Mesh().CurrentVertCount(), 4);
    const Vector3 corner = graphic.Mesh().Vertices()[0].position;
    EXPECT_NEAR(corner.x, c.center.x, 1e-3f) << static_cast<int>(c.space);
    EXPECT_NEAR(corner.y, c.center.y, 1e-3f) << static_cast<int>(c.space);
  }
  // Shape scaling undoes the canvas scale.
  graphic.GetCanvas()->SetScaleFactor(2.0f);
  system.Main().simulationSpace = engine::ParticleSystemSimulationSpace::Local;
  system.Main().scalingMode = engine::ParticleSystemScalingMode::Shape;
  graphic.Rebuild();
  EXPECT_NEAR(graphic.Mesh().Vertices()[0].position.x, 55.0f, 1e-3f);
}

TEST_F(GraphicEffectsTest, SpriteFlipMirrorsAboutTheCentreAndKeepsTrianglesFacing) {
  RectTransform& box = Box("Flipped");
  box.SetPivot({0.5f, 0.5f});
  auto& image = box.GetGameObject().AddComponent<engine::ui::Image>();
  auto& flip = box.GetGameObject().AddComponent<SpriteFlip>();
  runtime.Step();
  // Copied out before any flip, because later steps rebuild the mesh and the original corners are
  // needed for comparison.
  const std::vector<engine::ui::UIVertex> plain(image.Mesh().Vertices().begin(),
                                                image.Mesh().Vertices().end());
  const std::vector<int32_t> plainIndices = image.Mesh().Indices();

  flip.SetHorizontal(true);
  runtime.Step();
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_FLOAT_EQ(image.Mesh().Vertices()[i].position.x, -plain[i].position.x);
    EXPECT_FLOAT_EQ(image.Mesh().Vertices()[i].position.y, plain[i].position.y);
  }
  // One mirror reverses the winding of every triangle, so the index list is reversed to turn them
  // back to face the same way.
  EXPECT_EQ(image.Mesh().Indices(), (std::vector<int32_t>(plainIndices.rbegin(), plainIndices.rend())));

  flip.Set(true, true);
  runtime.Step();
  EXPECT_FLOAT_EQ(image.Mesh().Vertices()[0].position.y, -plain[0].position.y);
  // Two mirrors amount to a half turn, which keeps the winding, so the indices must return to
  // their original order.
  EXPECT_EQ(image.Mesh().Indices(), plainIndices);

  // Laid on its side the 100 × 50 image still fills its rectangle: (−50, −25) turns to (25, −50)
  // and is stretched back to (50, −25).
  flip.Set(false, false, true);
  runtime.Step();
  EXPECT_NEAR(image.Mesh().Vertices()[0].position.x, 50.0f, 1e-3f);
  EXPECT_NEAR(image.Mesh().Vertices()[0].position.y, -25.0f, 1e-3f);

  // A pivot off centre mirrors about the rectangle's centre.
  box.SetPivot({0.0f, 0.0f});
  flip.Set(true, false, false);
  runtime.Step();
  // With the pivot in the corner the rectangle spans x from 0 to 100 and its centre is 50, so the
  // left edge moves from 0 to 100. Negating x about the pivot would have left it at 0.
  EXPECT_FLOAT_EQ(image.Mesh().Vertices()[0].position.x, 100.0f);
}

TEST_F(GraphicEffectsTest, GradientRunsAlongTheAngleShiftedByThePivot) {
  RectTransform& box = Box("Tinted");
  auto& image = box.GetGameObject().AddComponent<engine::ui::Image>();
  auto& gradient = box.GetGameObject().AddComponent<UIGradient>();
  const Color red{1, 0, 0, 1};
  const Color blue{0, 0, 1, 1};
  gradient.Set(red, blue, 90.0f);
  runtime.Step();
  // Corners: bottom-left, top-left, top-right, bottom-right.
  const auto vertices = image.Mesh().Vertices();
  // At 90 degrees the run is horizontal, with the second colour on the left and the first on the
  // right.
  EXPECT_EQ(vertices[0].color, Color32::FromColor(blue));
  EXPECT_EQ(vertices[1].color, Color32::FromColor(blue));
  EXPECT_EQ(vertices[2].color, Color32::FromColor(red));
  EXPECT_EQ(vertices[3].color, Color32::FromColor(red));
  const engine::Rect rect = box.GetRect();
  // The direction (0, 1) is the cosine and sine of 90 degrees. The y of the mapped point is the
  // position along the run, from 0 at blue to 1 at red. A point 10 above the centre still gives
  // 0.5, since height plays no part in a horizontal run.
  const auto matrix =
      UIGradient::LocalPositionMatrix(rect, UIGradient::CompensateAspectRatio(rect, {0.0f, 1.0f}));
  EXPECT_NEAR((matrix * Vector2{0.0f, 10.0f}).y, 0.5f, 1e-6f);  // the middle: their mean

  // The pivot is added to the position along the run: the left edge goes from 0 to 0.5, an even
  // mix, while the right edge would reach 1.5 and stays at pure red.
  gradient.SetPivot(0.5f);
  runtime.Step();
  EXPECT_EQ(image.Mesh().Vertices()[0].color, Color32::FromColor({0.5f, 0, 0.5f, 1}));
  EXPECT_EQ(image.Mesh().Vertices()[3].color, Color32::FromColor(red));

  // The single-argument form changes the angle and keeps both colours. At 0 degrees the first
  // colour is at the top.
  gradient.Set(0.0f);
  gradient.SetPivot(0.0f);
  image.SetColor({1, 1, 1, 0.5f});  // the gradient multiplies the graphic's own colour
  runtime.Step();
  EXPECT_EQ(image.Mesh().Vertices()[0].color, Color32::FromColor({0, 0, 1, 0.5f}));  // bottom
  EXPECT_EQ(image.Mesh().Vertices()[1].color, Color32::FromColor({1, 0, 0, 0.5f}));  // top
}

TEST_F(GraphicEffectsTest, EffectsLeaveAnEmptyRectangleFinite) {
  engine::ui::RectLayout layout;
  // With no width or height, dividing by either side would give infinities or NaN. The 45 degree
  // gradient and the quarter turn both depend on the rectangle's proportions, and the vertices
  // must still keep their white colour and sit at the origin.
  layout.sizeDelta = {0.0f, 0.0f};
  GameObject& object = MakeRect("Empty", &MakeCanvas(), layout).GetGameObject();
  auto& image = object.AddComponent<engine::ui::Image>();
  object.AddComponent<UIGradient>().Set(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 45.0f);
  object.AddComponent<SpriteFlip>().Set(true, false, true);
  runtime.Step();
  for (const auto& vertex : image.Mesh().Vertices()) {
    EXPECT_EQ(vertex.color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(vertex.position, (Vector3{0, 0, 0}));
  }
}

TEST_F(GraphicEffectsTest, GradientGivesEveryCharacterTheWholeRun) {
  RectTransform& box = Box("Label");
  auto& text = box.GetGameObject().AddComponent<engine::ui::Text>();
  text.SetText("ab");
  auto& gradient = box.GetGameObject().AddComponent<UIGradient>();
  gradient.Set(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0.0f);
  runtime.Step();
  const auto vertices = text.Mesh().Vertices();
  ASSERT_EQ(vertices.size(), 8u);
  // Each character's quad goes from pure red to pure blue by itself, rather than taking a slice of
  // a run across the whole label. Text quads start at the top-left corner, unlike the image quads
  // above, which start at the bottom-left.
  for (size_t quad = 0; quad < 2; ++quad) {
    EXPECT_EQ(vertices[quad * 4 + 0].color, (Color32{255, 0, 0, 255}));  // top-left
    EXPECT_EQ(vertices[quad * 4 + 3].color, (Color32{0, 0, 255, 255}));  // bottom-left
  }
}

TEST(UIGradientAngle, KeepsTheRemainderWithItsSign) {
  // Created before the object, since this test has no fixture to supply a runtime.
  engine::Runtime runtime;
  GameObject& object = GameObject::Create("Gradient");
  auto& gradient = object.AddComponent<UIGradient>();
  // Whole turns are dropped and the sign survives: 450 − 360 = 90 and −390 + 360 = −30, not 330.
  for (auto [set, stored] : {std::pair{450.0f, 90.0f}, {-30.0f, -30.0f}, {-390.0f, -30.0f}, {360.0f, 0.0f}}) {
    gradient.SetAngle(set);
    EXPECT_FLOAT_EQ(gradient.Angle(), stored) << set;
  }
  // A zero direction has no length to normalise by and must come back as zero instead of NaN.
  EXPECT_EQ(UIGradient::CompensateAspectRatio({0, 0, 100, 50}, {0.0f, 0.0f}), (Vector2{0.0f, 0.0f}));
  EXPECT_NEAR(UIGradient::CompensateAspectRatio({0, 0, 100, 50}, {1.0f, 0.0f}).x, 1.0f, 1e-6f);
}

TEST_F(GraphicEffectsTest, FlowingImageScrollsItsTextureRectangle) {
  RectTransform& box = Box("Flow");
  auto& image = box.GetGameObject().AddComponent<engine::ui::RawImage>();
  image.SetUvRect({0.5f, 0.0f, 2.0f, 2.0f});
  GameObject& host = GameObject::Create("Host");
  // The host stays inactive until its image reference is filled in, so the component becomes
  // active with the field already set. The field is found by its name as a string, so renaming it
  // in the widget means changing the string here too.
  host.SetActive(false);
  auto& flow = host.AddComponent<FlowingRawImage>();
  Velmorant::UI::testing::SetWidgetField(flow, "_rawImage", engine::Ref<engine::ui::RawImage>(image));
  host.SetActive(true);
  runtime.GetTime().SetTimeScale(2.0f);
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  // Over the two steps the offset moves by −0.1 in x and +0.1 in y from its starting point of
  // (0.5, 0). The size of the rectangle, and with it the tiling, is left alone.
  EXPECT_NEAR(image.UvRect().x, 0.5f - 0.1f, 1e-6f);
  EXPECT_NEAR(image.UvRect().y, 0.1f, 1e-6f);
  EXPECT_EQ(image.UvRect().width, 2.0f);
  // The mesh shows the scrolled rectangle.
  EXPECT_NEAR(image.Mesh().Vertices()[0].uv0.x, 0.4f, 1e-6f);
}

}  // namespace
