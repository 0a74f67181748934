/*
 * Fills engine::ComponentTypes with the framework's component classes, one Register call for each
 * pairing of a C++ type with the text name it goes by. The single function runs straight through,
 * with no branch, no result and no state of its own, so its whole effect lies in what
 * ComponentTypes holds afterwards. The types come from several namespaces while the names form one
 * flat list, and no two calls share a name. A new component needs its header among the includes
 * and a call here.
 */
#include "framework/Util/FrameworkComponents.h"

#include "engine/content/ComponentTypes.h"
#include "framework/Core/Menu.h"
#include "framework/UI/CurrencyEffector.h"
#include "framework/UI/CurrencyParticle.h"
#include "framework/UI/FastButton.h"
#include "framework/UI/Popup/ShowHideDirector.h"
#include "framework/UI/SimpleClickAnimation.h"
#include "framework/UI/SimpleOpenURLBtn.h"
#include "framework/UI/SnapScrollView.h"
#include "framework/UI/UIMono.h"
#include "framework/UI/UIv2/UIBase.h"
#include "framework/UI/Util/FlowingRawImage.h"
#include "framework/UI/Util/SafeAreaFitter.h"
#include "framework/UI/Util/SpriteFlip.h"
#include "framework/UI/Util/UIGradient.h"
#include "framework/UI/Util/UIParticle.h"
#include "framework/UI/Util/UISimpleRectMatchScaler.h"
#include "framework/UI/Util/UISimpleRotation.h"
#include "framework/UI/Util/UISimpleScaler.h"
#include "framework/UI/Util/UISimpleScalerWithInterval.h"
#include "framework/Util/BehaviourBase.h"
#include "framework/Util/FrameHelper.h"
#include "framework/Util/STM/SimpleToastMessageItemView.h"
#include "framework/Util/STM/SimpleToastMessageView.h"
#include "framework/Util/SimpleCC/CameraController.h"
#include "framework/Util/SimpleCC/CameraInfo.h"
#include "framework/Util/SimpleLoading/SimpleLoadingView.h"
#include "framework/Util/SimpleRotation.h"
#include "framework/Util/SimpleTF/SimpleTransformInfo.h"
#include "framework/Util/SimpleTF/SimpleTransformer.h"
#include "framework/Util/SimpleTF/SimpleTransformer2.h"
#include "framework/Util/SpriteAnimator.h"
#include "framework/Util/SpriteImport.h"
#include "framework/Util/UpdateService.h"
#include "framework/Util/VisibleFollower.h"

namespace Velmorant::Util {

// The strings are data, separate from the C++ identifiers: renaming a class leaves its string as
// it was, while changing a string cuts off content that still uses the old one.
void RegisterFrameworkComponents() {
  using engine::ComponentTypes;
  ComponentTypes::Register<BehaviourBase>("BehaviourBase");
  ComponentTypes::Register<SimpleTF::SimpleTransformInfo>("SimpleTransformInfo");
  ComponentTypes::Register<SimpleTF::SimpleTransformer2>("SimpleTransformer2");
  ComponentTypes::Register<SimpleTF::SimpleTransformer>("SimpleTransformer");
  ComponentTypes::Register<SimpleCC::CameraController>("CameraController");
  ComponentTypes::Register<SimpleCC::CameraInfo>("CameraInfo");
  ComponentTypes::Register<SimpleRotation>("SimpleRotation");
  ComponentTypes::Register<SpriteImport>("SpriteImport");
  ComponentTypes::Register<SpriteAnimator>("SpriteAnimator");
  ComponentTypes::Register<UpdateService>("UpdateService");
  // The one string that keeps an outer scope, joined with a dot instead of "::". Content has to
  // spell it in exactly this form, since a bare "_Comp" is not registered here.
  ComponentTypes::Register<FrameHelper::_Comp>("FrameHelper._Comp");
  ComponentTypes::Register<SimpleLoadingView>("SimpleLoadingView");
  ComponentTypes::Register<UI::CurrencyParticle>("CurrencyParticle");
  ComponentTypes::Register<UI::CurrencyEffector>("CurrencyEffector");
  ComponentTypes::Register<STM::SimpleToastMessageView>("SimpleToastMessageView");
  ComponentTypes::Register<STM::SimpleToastMessageItemView>("SimpleToastMessageItemView");
  ComponentTypes::Register<Core::Menu>("Menu");
  // UI::Util is a different namespace from the Velmorant::Util around this function, so the UI::
  // qualifier has to stay on these types.
  ComponentTypes::Register<UI::Util::UIParticle>("UIParticle");
  ComponentTypes::Register<UI::Util::SpriteFlip>("SpriteFlip");
  ComponentTypes::Register<UI::Util::UIGradient>("UIGradient");
  ComponentTypes::Register<UI::Util::FlowingRawImage>("FlowingRawImage");
  ComponentTypes::Register<UI::SnapScrollView>("SnapScrollView");
  ComponentTypes::Register<UI::FastButton>("FastButton");
  ComponentTypes::Register<UI::SimpleClickAnimation>("SimpleClickAnimation");
  ComponentTypes::Register<UI::SimpleOpenURLBtn>("SimpleOpenURLBtn");
  ComponentTypes::Register<UI::Util::UISimpleRectMatchScaler>("UISimpleRectMatchScaler");
  ComponentTypes::Register<UI::Util::UISimpleRotation>("UISimpleRotation");
  ComponentTypes::Register<UI::Util::UISimpleScaler>("UISimpleScaler");
  ComponentTypes::Register<UI::Util::UISimpleScalerWithInterval>("UISimpleScalerWithInterval");
  ComponentTypes::Register<UI::Util::SafeAreaFitter>("SafeAreaFitter");
  ComponentTypes::Register<UI::Popup::ShowHideDirector>("ShowHideDirector");
  ComponentTypes::Register<VisibleFollower>("VisibleFollower");
  ComponentTypes::Register<UI::UIMono>("UIMono");
  // The UIv2 namespace is named directly, not through UI, although the header sits in a folder
  // below UI.
  ComponentTypes::Register<UIv2::UIBase>("UIBase");
}

}  // namespace Velmorant::Util
