/*
 * Places colliders in a running scene, draws them from above and checks single pixels and pixel
 * counts against positions on the floor. Capture() fixes the area, scale and colour rule for the
 * tests, and At() turns a floor point back into a pixel. The last test also checks the bounds
 * taken from the navigation surface and sends a picture through a PNG file.
 */
#include "sdk/capture/TopDownCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "sdk/capture/PngCodec.h"
#include "tests/sdk/TempFolder.h"
#include "tests/support/RuntimeTest.h"

namespace sdk {
namespace {

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kSolid{200, 40, 40};
constexpr Rgb kTrigger{40, 200, 40};

class TopDownCaptureTest : public engine::testing::RuntimeTest {
 protected:
  // A 10 × 10 floor from (0, 0) at 4 pixels a unit: 40 × 40 pixels, z = 10 on the top row.
  Image Capture() {
    TopDownCapture::Options options;
    options.area = {0, 10, 0, 10};
    options.pixelsPerUnit = 4;
    options.background = kBackground;
    // Asked for each collider: no colour means it is left out of the picture. Triggers get their
    // own colour so that outlines and filled shapes can be told apart.
    options.fill = [](const engine::Collider& collider) -> std::optional<Rgb> {
      if (collider.GetGameObject().Name() == "Hidden") return std::nullopt;
      return collider.IsTrigger() ? kTrigger : kSolid;
    };
    return TopDownCapture(options).CaptureRgb24();
  }
  // The pixel over the floor point (x, z).
  static Rgb At(const Image& image, float x, float z) {
    // Rows count down from the top while z grows upwards, hence 10 - z. The point (3, 7) falls on
    // column 12, row 12. The numbers 4 and 10 must match the options in Capture().
    const int column = static_cast<int>(x * 4), row = static_cast<int>((10 - z) * 4);
    const uint8_t* p = &image.Pixels[(static_cast<size_t>(row) * image.Width + column) * 3];
    return {p[0], p[1], p[2]};
  }
  static int Count(const Image& image, Rgb colour) {
    int count = 0;
    for (size_t i = 0; i < image.Pixels.size(); i += 3) {
      // The comparison adds 1 for a match and 0 otherwise; all three channels must be equal.
      count += Rgb{image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]} == colour;
    }
    return count;
  }
};

TEST_F(TopDownCaptureTest, ABoxFillsItsFootprintAndTheRestIsBackground) {
  engine::GameObject& box = engine::GameObject::Create("Box");
  box.GetTransform().SetPosition({3, 1, 7});
  // Centred on (3, 7), the box covers x from 2 to 4 and z from 6 to 8, which is columns and rows 8
  // to 15.
  box.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
  const Image image = Capture();
  ASSERT_TRUE(image.IsWellFormed());
  EXPECT_EQ(image.Width, 40);
  EXPECT_EQ(image.Height, 40);
  EXPECT_EQ(At(image, 3, 7), kSolid);
  // Column 8, row 15: the last pixel inside at the lower left corner.
  EXPECT_EQ(At(image, 2.1f, 6.1f), kSolid);
  EXPECT_EQ(At(image, 4.4f, 7), kBackground);
  EXPECT_EQ(At(image, 7, 3), kBackground) << "z grows up the picture";
  // Two units at 4 pixels each give 8 pixels a side, so no extra row or column may be filled.
  EXPECT_EQ(Count(image, kSolid), 8 * 8);
}

TEST_F(TopDownCaptureTest, ShapesTurnWithTheirObjectAndTriggersAreOutlines) {
  engine::GameObject& turned = engine::GameObject::Create("Turned");
  turned.GetTransform().SetPosition({5, 0, 5});
  // Turned by 45 degrees, the corners lie about 1.41 from the centre along the axes. The point at
  // z = 6.2 is inside, while (5.9, 5.9) lies beyond the slanted edge.
  turned.GetTransform().SetRotation(engine::Quaternion::Euler({0, 45, 0}));
  turned.AddComponent<engine::BoxCollider>().SetSize({2, 1, 2});
  const Image diamond = Capture();
  EXPECT_EQ(At(diamond, 5, 6.2f), kSolid) << "a corner turned onto the z axis";
  EXPECT_EQ(At(diamond, 5.9f, 5.9f), kBackground) << "the unturned corner is empty";

  // Removed at once, because the next capture is taken without a frame in between and must not
  // show the box.
  engine::GameObject::DestroyImmediate(&turned);
  engine::GameObject& pad = engine::GameObject::Create("Pad");
  pad.GetTransform().SetPosition({5, 0, 5});
  auto& sphere = pad.AddComponent<engine::SphereCollider>();
  // The rim is 2 from the centre, so the point at z = 6.9, which is 1.9 away, falls on the
  // outline.
  sphere.SetRadius(2);
  sphere.SetIsTrigger(true);
  engine::GameObject& rod = engine::GameObject::Create("Rod");
  rod.GetTransform().SetPosition({2, 0, 2});
  auto& capsule = rod.AddComponent<engine::CapsuleCollider>();
  // Lying along x, the capsule reaches past x = 3.3, but with a radius of 0.5 it ends at z = 2.5,
  // short of the point at 2.7.
  capsule.SetDirection(engine::CapsuleCollider::Direction::X);
  capsule.SetRadius(0.5f);
  capsule.SetHeight(3);
  const Image shapes = Capture();
  EXPECT_EQ(At(shapes, 5, 5), kBackground) << "a trigger's inside stays clear";
  EXPECT_EQ(At(shapes, 5, 6.9f), kTrigger);
  EXPECT_EQ(At(shapes, 3.3f, 2), kSolid) << "along the capsule's axis";
  EXPECT_EQ(At(shapes, 2, 2.7f), kBackground) << "beside it";
}

TEST_F(TopDownCaptureTest, InactiveDisabledAndUncolouredCollidersAreNotDrawn) {
  engine::GameObject& parent = engine::GameObject::Create("Parent");
  engine::GameObject& child = engine::GameObject::Create("Child");
  child.GetTransform().SetParent(&parent.GetTransform());
  child.GetTransform().SetPosition({5, 0, 5});
  child.AddComponent<engine::BoxCollider>();
  // The child stays active itself; it must vanish because its parent is inactive.
  parent.SetActive(false);
  engine::GameObject& off = engine::GameObject::Create("Off");
  off.GetTransform().SetPosition({2, 0, 2});
  off.AddComponent<engine::BoxCollider>().SetEnabled(false);
  // The name is what the colour rule in Capture() looks for.
  engine::GameObject& hidden = engine::GameObject::Create("Hidden");
  hidden.GetTransform().SetPosition({8, 0, 8});
  hidden.AddComponent<engine::BoxCollider>();
  EXPECT_EQ(Count(Capture(), kBackground), 40 * 40);

  // Only the child comes back. Its box has the default size of one unit, which gives 4 by 4
  // pixels, and the other two objects still add nothing.
  parent.SetActive(true);
  EXPECT_EQ(Count(Capture(), kSolid), 4 * 4);
}

TEST_F(TopDownCaptureTest, TheFloorGivesTheBoundsAndTheWrittenPngDecodesToTheSameImage) {
  // Without a navigation surface there are no bounds to give.
  EXPECT_FALSE(TopDownCapture::FloorBounds());
  // Each area lists its x range and then its z range. The bounds must enclose both: -4 and 3 come
  // from the first area, 6 and -1 from the second. The surface is handed over to the NavMesh.
  engine::NavMesh::Current().SetSurface(std::make_unique<engine::WalkableRegion>(
      std::vector<engine::WalkableArea>{{-4, 2, 0, 3, 0}, {0, 6, -1, 1, 0}}));
  const std::optional<FloorArea> floor = TopDownCapture::FloorBounds();
  ASSERT_TRUE(floor);
  EXPECT_FLOAT_EQ(floor->minX, -4);
  EXPECT_FLOAT_EQ(floor->maxX, 6);
  EXPECT_FLOAT_EQ(floor->minZ, -1);
  EXPECT_FLOAT_EQ(floor->maxZ, 3);

  engine::GameObject::Create("Box").AddComponent<engine::BoxCollider>();
  // Capture() keeps its own square from 0 to 10 and does not use the floor bounds found above.
  const Image image = Capture();
  testing::TempFolder folder;
  const auto path = folder.Path() / "pictures" / "store.png";
  std::string error;
  ASSERT_TRUE(PngCodec::WriteFile(path, image, error)) << error;
  const std::string bytes = testing::ReadFile(path);
  const auto decoded = PngCodec::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                        PixelFormat::Rgb24, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Width, image.Width);
  EXPECT_EQ(decoded->Pixels, image.Pixels);
}

}  // namespace
}  // namespace sdk
