/*
 * Lets a developer change bounce, friction and mass while play is stopped. Choosing a target
 * points the three material sliders at that target's working copies, and moving a slider changes
 * the copy and its text. Saving then writes to the shared material or to the rigid bodies; until
 * then the physics is unchanged. Resetting refills the copies and sliders from the defaults
 * without saving. Start must run first, as it fills the defaults, the copies, the materials and
 * the list of coins.
 */
#include "carrom/devtools/edit_mode_manager.h"

#include "app/frame/frame_rate_manager.h"
#include "carrom/common/physics_materials.h"
#include "carrom/devtools/developer_file.h"
#include "platform/core/game_object.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace carrom {
namespace {

// A slider that no longer exists reads as 0.
float Value(const platform::Handle<platform::Slider>& slider) {
  const platform::Slider* live = slider.Get();
  return live != nullptr ? live->value() : 0;
}

// Sets the slider without raising its change event, so loading a value does not run the handlers
// that write the working copies.
void SetSlider(const platform::Handle<platform::Slider>& slider, float value) {
  if (platform::Slider* live = slider.Get()) live->SetValueWithoutNotify(value);
}

void Label(const platform::Handle<platform::Text>& label, float value) {
  if (platform::Text* live = label.Get()) live->SetText(LevelNumberText(value));
}

// An object that is gone, or that has no rigid body, is skipped.
void SetMass(const platform::Handle<platform::GameObject>& object, float mass) {
  const platform::GameObject* live = object.Get();
  if (live == nullptr) return;
  if (auto* body = live->GetComponent<platform::Rigidbody>()) body->SetMass(mass);
}

}  // namespace

void EditModeManager::Start() {
  PhysicsMaterials& shared = SharedPhysicsMaterials();
  // A material assigned beforehand is kept; otherwise the shared one is used, so saving changes it
  // for whatever else uses that material.
  if (!strikerPhysics) strikerPhysics = shared.striker;
  if (!coinPhysics) coinPhysics = shared.coin;
  if (!groundPhysics) groundPhysics = shared.ground;
  if (!boundaryPhyrics) boundaryPhyrics = shared.boundary;
  // Defaults come from the constants, not from the materials' present values. A reset therefore
  // leads back to them even after a save has changed a material.
  s_b = PhysicsMaterials::kStrikerBounce, s_sf = 0, s_df = 0;
  c_b = PhysicsMaterials::kCoinBounce, c_sf = 0, c_df = 0;
  g_b = PhysicsMaterials::kGroundBounce, g_sf = PhysicsMaterials::kGroundStaticFriction;
  g_df = PhysicsMaterials::kGroundDynamicFriction;
  b_b = PhysicsMaterials::kBoundaryBounce, b_sf = 0, b_df = 0;
  resetTempValues();
  coinList.clear();
  // The list is taken once, so coins created later are not given the saved mass.
  for (platform::GameObject* coin : platform::GameObject::FindGameObjectsWithTag("Coin"))
    coinList.emplace_back(coin);
  defaultCoinMass = 1.8f;
  defaultStrikerMass = 2.4f;
  // Has to follow the two defaults, which it copies into the working masses, sliders and texts.
  resetTempMassValues();
}

// Does something only if the panel is still open; closing it normally has already emptied the
// remembered speed.
void EditModeManager::OnDestroy() {
  // Leaving the scene while paused must not freeze the next one.
  if (paused_from_) {
    if (hub::FrameRateManager* pacer = hub::FrameRateManager::Instance())
      pacer->TIME_SCALE = *paused_from_;
    paused_from_.reset();
  }
}

void EditModeManager::showEditPanel() {
  if (platform::GameObject* panel = editPanel.Get()) panel->SetActive(true);
  hub::FrameRateManager* pacer = hub::FrameRateManager::Instance();
  if (pacer == nullptr) return;
  // The speed is remembered on the first opening only. With play at 1, a second call while paused
  // keeps the 1; storing again would record 0, and closing would leave play frozen.
  if (!paused_from_) paused_from_ = pacer->TIME_SCALE;
  pacer->TIME_SCALE = 0;
}

void EditModeManager::closeEditMode() {
  if (platform::GameObject* panel = editPanel.Get()) panel->SetActive(false);
  hub::FrameRateManager* pacer = hub::FrameRateManager::Instance();
  // Writes the speed only if one was remembered, so a close without an opening leaves it alone.
  if (pacer != nullptr && paused_from_) pacer->TIME_SCALE = *paused_from_;
  paused_from_.reset();
}

// Returns pointers into this object, so writing through them changes the working copies
// themselves. They must not outlive the component. Nothing is returned until a target has been
// chosen.
std::optional<EditModeManager::Working> EditModeManager::Selected() {
  if (isStrikerSeleted) return Working{&ts_b, &ts_sf, &ts_df, strikerPhysics.get()};
  if (isCoinSeleted) return Working{&tc_b, &tc_sf, &tc_df, coinPhysics.get()};
  if (isGoundSeleted) return Working{&tg_b, &tg_sf, &tg_df, groundPhysics.get()};
  if (isBoundarySeleted) return Working{&tb_b, &tb_sf, &tb_df, boundaryPhyrics.get()};
  return std::nullopt;
}

void EditModeManager::ShowSelected() {
  const std::optional<Working> working = Selected();
  if (!working) return;
  SetSlider(bounceSlider, *working->bounce);
  SetSlider(staticFrictionSlider, *working->staticFriction);
  SetSlider(dynamicFrictionSlider, *working->dynamicFriction);
  Label(sliderBounceValue, *working->bounce);
  Label(sliderStaticValue, *working->staticFriction);
  Label(sliderDynamicValue, *working->dynamicFriction);
}

// The flags are set before ShowSelected, which finds its target through them. Callers pass exactly
// one true; if several were set, Selected would take the first in its order.
void EditModeManager::Select(bool striker, bool coin, bool ground, bool boundary,
                             const char* header) {
  isStrikerSeleted = striker;
  isCoinSeleted = coin;
  isGoundSeleted = ground;
  isBoundarySeleted = boundary;
  ShowSelected();
  if (platform::Text* text = headerText.Get()) text->SetText(header);
}

void EditModeManager::strikerEditSelected() {
  Select(true, false, false, false, "EDIT STRIKER");
}
void EditModeManager::coinEditSelected() {
  Select(false, true, false, false, "EDIT COIN");
}
void EditModeManager::groundEditSelected() {
  Select(false, false, true, false, "EDIT GROUND");
}
void EditModeManager::boundaryEditSelected() {
  Select(false, false, false, true, "EDIT BOUNDARY");
}

// The text follows the slider even with no target chosen; the working copy is written only when
// there is one.
void EditModeManager::sliderBounceValuechange() {
  const float value = Value(bounceSlider);
  Label(sliderBounceValue, value);
  if (std::optional<Working> working = Selected()) *working->bounce = value;
}

void EditModeManager::sliderStaticValuechange() {
  const float value = Value(staticFrictionSlider);
  Label(sliderStaticValue, value);
  if (std::optional<Working> working = Selected()) *working->staticFriction = value;
}

void EditModeManager::sliderDynamicValuechange() {
  const float value = Value(dynamicFrictionSlider);
  Label(sliderDynamicValue, value);
  if (std::optional<Working> working = Selected()) *working->dynamicFriction = value;
}

// Applies the selected target alone and reads the sliders, which show its working copies. Changes
// made to another target stay in that target's copies until it is selected and saved.
void EditModeManager::saveValues() {
  const std::optional<Working> working = Selected();
  if (!working || working->material == nullptr) return;
  working->material->SetBounciness(Value(bounceSlider));
  working->material->SetStaticFriction(Value(staticFrictionSlider));
  working->material->SetDynamicFriction(Value(dynamicFrictionSlider));
}

// Resets the copies of all four targets, not just the one on show. The materials keep their values
// until the next save.
void EditModeManager::resetTempValues() {
  ts_b = s_b, ts_sf = s_sf, ts_df = s_df;
  tc_b = c_b, tc_sf = c_sf, tc_df = c_df;
  tg_b = g_b, tg_sf = g_sf, tg_df = g_df;
  tb_b = b_b, tb_sf = b_sf, tb_df = b_df;
  ShowSelected();
}

void EditModeManager::sliderStrikerMassValueChange() {
  tempStrikerMass = Value(strikerMassSlider);
  Label(strikerSliderMassValue, tempStrikerMass);
}

void EditModeManager::sliderCoinMassValueChange() {
  tempCoinMass = Value(coinMassSlider);
  Label(coinSliderMassValue, tempCoinMass);
}

// Both strikers get one mass and each listed coin the other.
void EditModeManager::saveMassValues() {
  SetMass(striker1Obj, tempStrikerMass);
  SetMass(striker2Obj, tempStrikerMass);
  for (const platform::Handle<platform::GameObject>& coin : coinList)
    SetMass(coin, tempCoinMass);
}

// Refreshes the panel alone; the bodies keep their mass until saveMassValues runs.
void EditModeManager::resetTempMassValues() {
  tempCoinMass = defaultCoinMass;
  tempStrikerMass = defaultStrikerMass;
  SetSlider(strikerMassSlider, tempStrikerMass);
  SetSlider(coinMassSlider, tempCoinMass);
  Label(strikerSliderMassValue, tempStrikerMass);
  Label(coinSliderMassValue, tempCoinMass);
}

}  // namespace carrom
