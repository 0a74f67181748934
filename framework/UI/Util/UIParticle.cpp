/*
 * Draws live particles as canvas quads. Awake finds the system and its renderer, sizes the
 * particle array and gives the graphic its own material. From then on LateUpdate steps the
 * simulation and marks the vertices dirty, and OnPopulateMesh reads the particles back and turns
 * each into a quad. The array and the quad are shared scratch space, overwritten on each rebuild.
 */
#include "framework/UI/Util/UIParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"
#include "engine/world/render/Texture2D.h"

namespace Velmorant::UI::Util {

using engine::Vector2;
using engine::Vector3;

std::shared_ptr<const engine::Texture2D> UIParticle::MainTexture() const {
  const auto& material = GetMaterial();
  return material != nullptr ? material->mainTexture : engine::Texture2D::WhiteTexture();
}

void UIParticle::Awake() {
  particle = GetComponent<engine::ParticleSystem>();
  particleRenderer = GetComponent<engine::ParticleSystemRenderer>();
  if (engine::ParticleSystem* system = particle.Get()) {
    // A negative maximum would wrap to a huge size in the cast, hence the floor of 0. The length
    // is set only here, so a maximum raised later does not enlarge the array.
    const size_t length = static_cast<size_t>(std::max(system->Main().maxParticles, 0));
    if (infos.size() != length) infos = std::vector<engine::Particle>(length);
  }
  if (engine::ParticleSystemRenderer* renderer = particleRenderer.Get()) {
    // Left on, the renderer would draw the particles a second time beside the canvas quads.
    renderer->SetEnabled(false);
    SyncTexture();
  }
}

void UIParticle::SyncTexture() {
  // Loaded materials are shared and read-only, so the texture goes into a copy of its own.
  const auto& current = GetMaterial();
  auto own = std::make_shared<engine::Material>(current != nullptr ? *current : *DefaultGraphicMaterial());
  const engine::ParticleSystemRenderer* renderer = particleRenderer.Get();
  const auto& shared = renderer != nullptr ? renderer->SharedMaterial() : nullptr;
  // Without a renderer or shared material the copy's texture is cleared, not inherited from the
  // material it was copied from.
  own->mainTexture = shared != nullptr ? shared->mainTexture : nullptr;
  SetMaterial(std::move(own));
  SetMaterialDirty();
}

void UIParticle::LateUpdate() {
  engine::ParticleSystem* system = particle.Get();
  if (system == nullptr) return;
  const engine::Time& time = engine::Runtime::Current().GetTime();
  const float deltaTime = system->Main().useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
  // The false continues from the current state; Replay passes true there to rewind.
  system->Simulate(deltaTime, withChildren, false, true);
  SetVerticesDirty();
}

void UIParticle::OnDestroy() {
  particle.Reset();
  particleRenderer.Reset();
}

void UIParticle::Replay() {
  engine::ParticleSystem* system = particle.Get();
  if (system == nullptr) return;
  system->Simulate(0.0f, withChildren, true);
  system->Play(withChildren);
}

void UIParticle::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  // Cleared before the early returns, so an inactive or empty graphic leaves no quads of an
  // earlier build.
  vh.Clear();
  const engine::ParticleSystem* system = particle.Get();
  if (!GetGameObject().ActiveInHierarchy() || system == nullptr || infos.empty()) return;

  const auto& sheet = system->TextureSheetAnimation();
  // At least one tile each way, because the counts are divisors below.
  const int32_t tilesX = std::max(sheet.numTilesX, 1);
  const int32_t tilesY = std::max(sheet.numTilesY, 1);
  const int32_t count = system->GetParticles(infos);
  if (count <= 0) return;

  const auto& main = system->Main();
  const engine::Transform& self = GetTransform();
  const engine::GameObject* custom = main.customSimulationSpace.Get();
  // With this object's own transform as the custom space, going to world and back would cancel
  // out, so positions are then taken as local, as they are when no custom space is set.
  const bool customIsOther = custom != nullptr && &custom->GetTransform() != &self;
  const engine::ui::Canvas* canvas = GetCanvas();
  const float canvasScale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;

  for (int32_t i = 0; i < count; ++i) {
    const engine::Particle& info = infos[static_cast<size_t>(i)];

    Vector3 center = info.position;
    switch (main.simulationSpace) {
      case engine::ParticleSystemSimulationSpace::Local:
        break;
      case engine::ParticleSystemSimulationSpace::World:
        // Vertices are in this object's local space, so world positions are brought back into it.
        center = self.InverseTransformPoint(info.position);
        break;
      case engine::ParticleSystemSimulationSpace::Custom:
        if (customIsOther)
          center = self.InverseTransformPoint(custom->GetTransform().TransformPoint(info.position));
        break;
    }
    // Only the position is divided by the canvas scale, not the size: at scale 2, x = 100 becomes
    // 50.
    if (main.scalingMode == engine::ParticleSystemScalingMode::Shape) {
      center.x /= canvasScale;
      center.y /= canvasScale;
    }

    float uMin = 0.0f, vMin = 0.0f, uMax = 1.0f, vMax = 1.0f;
    if (sheet.enabled) {
      // A particle without a lifetime counts as newborn; a frame value that is not a number as 0.
      const float age = info.startLifetime > 0.0f ? 1.0f - info.remainingLifetime / info.startLifetime : 0.0f;
      const float sum = sheet.frameOverTime.Evaluate(age) + sheet.startFrame.Evaluate(age);
      // Keeps the fraction, so the animation repeats, and floor also wraps negative sums: -0.25
      // gives 0.75.
      const float f = std::isfinite(sum) ? engine::Mathf::Clamp01(sum - std::floor(sum)) : 0.0f;
      int32_t frame = 0;
      if (sheet.animation == engine::ParticleSystemAnimationType::WholeSheet) {
        // On a 4 by 2 sheet f = 0.7 gives floor(5.6) = 5, which is row 1, column 1: u from 0.25 to
        // 0.5, v from 0 to 0.5.
        frame = static_cast<int32_t>(std::floor(f * static_cast<float>(tilesX * tilesY)));
      } else if (sheet.animation == engine::ParticleSystemAnimationType::SingleRow) {
        frame = tilesX * sheet.rowIndex + static_cast<int32_t>(std::floor(f * static_cast<float>(tilesX)));
      }
      // The fraction can round up to 1, which in a whole sheet gives one frame past the last; the
      // remainder wraps it to 0.
      frame %= tilesX * tilesY;
      const int32_t row = frame / tilesX;
      const int32_t column = frame % tilesX;
      uMin = static_cast<float>(column) / static_cast<float>(tilesX);
      uMax = uMin + 1.0f / static_cast<float>(tilesX);
      // Row 0 is the top of the sheet while v grows upward, so rows count down from 1.
      vMax = 1.0f - static_cast<float>(row) / static_cast<float>(tilesY);
      vMin = vMax - 1.0f / static_cast<float>(tilesY);
    }

    const engine::ui::Color32 color = info.GetCurrentColor();
    const Vector3 size = info.GetCurrentSize3D();
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    const float x = center.x;
    const float y = center.y;
    // Negated so that a positive rotation turns clockwise: a square quad at 90 degrees has its
    // bottom-left corner moved to the top left.
    const float angle = -info.rotation * engine::Mathf::kDeg2Rad;
    if (angle == 0.0f) {
      quad[0].position = {x - hx, y - hy, 0.0f};
      quad[1].position = {x - hx, y + hy, 0.0f};
      quad[2].position = {x + hx, y + hy, 0.0f};
      quad[3].position = {x + hx, y - hy, 0.0f};
    } else {
      const float ax = hx * std::cos(angle);
      const float bx = hx * std::cos(angle + HALF_PI);
      const float ay = hy * std::sin(angle);
      const float by = hy * std::sin(angle + HALF_PI);
      quad[0].position = {x - ax - bx, y - ay - by, 0.0f};
      quad[1].position = {x - ax + bx, y - ay + by, 0.0f};
      quad[2].position = {x + ax + bx, y + ay + by, 0.0f};
      quad[3].position = {x + ax - bx, y + ay - by, 0.0f};
    }
    // Texture corners follow the order of the positions: bottom left, top left, top right, bottom
    // right.
    quad[0].uv0 = {uMin, vMin};
    quad[1].uv0 = {uMin, vMax};
    quad[2].uv0 = {uMax, vMax};
    quad[3].uv0 = {uMax, vMin};
    for (engine::ui::UIVertex& vertex : quad) vertex.color = color;
    vh.AddUIVertexQuad(quad);
  }
}

}  // namespace Velmorant::UI::Util
