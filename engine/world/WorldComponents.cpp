/*
 * Binds the world's component types, from physics, camera and navigation to animation, particles,
 * audio and rendering, to their names in the component registry. It is the counterpart of
 * RegisterUiComponents and fills the same ComponentTypes registry.
 */
#include "engine/world/WorldComponents.h"

#include "engine/content/ComponentTypes.h"
#include "engine/world/animation/Animation.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/audio/AudioListener.h"
#include "engine/world/audio/AudioSource.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/WalkableSurface.h"
#include "engine/world/particles/ParticleSystem.h"
#include "engine/world/particles/ParticleSystemRenderer.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/physics/SphereCollider.h"
#include "engine/world/render/MeshRenderer.h"
#include "engine/world/render/SpriteRenderer.h"

namespace engine {

// Both functions register into one set of names, so a name added here should differ from those of
// the interface components as well as from the others in this list. Some differ only slightly,
// such as Animator and Animation or ParticleSystem and ParticleSystemRenderer, and each string
// must stay paired with its own type.
void RegisterWorldComponents() {
  ComponentTypes::Register<BoxCollider>("BoxCollider");
  ComponentTypes::Register<SphereCollider>("SphereCollider");
  ComponentTypes::Register<CapsuleCollider>("CapsuleCollider");
  ComponentTypes::Register<Rigidbody>("Rigidbody");
  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<NavMeshAgent>("NavMeshAgent");
  ComponentTypes::Register<WalkableSurface>("WalkableSurface");
  ComponentTypes::Register<Animator>("Animator");
  ComponentTypes::Register<Animation>("Animation");
  ComponentTypes::Register<ParticleSystem>("ParticleSystem");
  ComponentTypes::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentTypes::Register<AudioSource>("AudioSource");
  ComponentTypes::Register<AudioListener>("AudioListener");
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<MeshRenderer>("MeshRenderer");
}

}  // namespace engine
