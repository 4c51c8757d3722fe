#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace platform {
class GameObject;
class PhysicMaterial;
class Slider;
class Text;
}  // namespace platform

namespace carrom {

// The developer's physics tuning panel: the bounce and frictions of the four shared materials
// (striker, coin, ground, boundary) and the striker and coin masses, edited while play is paused.
// Sliders write working copies; the save buttons apply them. Material edits hold for the run.
class EditModeManager : public platform::Component {
 public:
  platform::Handle<platform::Text> headerText;
  platform::Handle<platform::GameObject> editPanel;
  std::shared_ptr<platform::PhysicMaterial> strikerPhysics;
  std::shared_ptr<platform::PhysicMaterial> coinPhysics;
  std::shared_ptr<platform::PhysicMaterial> groundPhysics;
  std::shared_ptr<platform::PhysicMaterial> boundaryPhyrics;

  // Defaults per target: bounce, static friction, dynamic friction.
  float s_b = 0, s_sf = 0, s_df = 0;
  float c_b = 0, c_sf = 0, c_df = 0;
  float g_b = 0, g_sf = 0, g_df = 0;
  float b_b = 0, b_sf = 0, b_df = 0;
  // Working copies.
  float ts_b = 0, ts_sf = 0, ts_df = 0;
  float tc_b = 0, tc_sf = 0, tc_df = 0;
  float tg_b = 0, tg_sf = 0, tg_df = 0;
  float tb_b = 0, tb_sf = 0, tb_df = 0;

  bool isStrikerSeleted = false;
  bool isCoinSeleted = false;
  bool isGoundSeleted = false;
  bool isBoundarySeleted = false;

  platform::Handle<platform::Slider> bounceSlider;
  platform::Handle<platform::Slider> staticFrictionSlider;
  platform::Handle<platform::Slider> dynamicFrictionSlider;
  platform::Handle<platform::Text> sliderBounceValue;
  platform::Handle<platform::Text> sliderStaticValue;
  platform::Handle<platform::Text> sliderDynamicValue;

  float defaultCoinMass = 1.8f;
  float defaultStrikerMass = 2.4f;
  float tempCoinMass = 0;
  float tempStrikerMass = 0;
  platform::Handle<platform::Slider> strikerMassSlider;
  platform::Handle<platform::Slider> coinMassSlider;
  platform::Handle<platform::Text> strikerSliderMassValue;
  platform::Handle<platform::Text> coinSliderMassValue;

  std::vector<platform::Handle<platform::GameObject>> coinList;
  platform::Handle<platform::GameObject> striker1Obj;
  platform::Handle<platform::GameObject> striker2Obj;

  void Start() override;
  void OnDestroy() override;

  // Pauses play through the frame pacer and shows the panel; closing puts the speed back.
  void showEditPanel();
  void closeEditMode();
  void strikerEditSelected();
  void coinEditSelected();
  void groundEditSelected();
  void boundaryEditSelected();
  void sliderBounceValuechange();
  void sliderStaticValuechange();
  void sliderDynamicValuechange();
  void saveValues();
  void resetTempValues();
  void sliderStrikerMassValueChange();
  void sliderCoinMassValueChange();
  void saveMassValues();
  void resetTempMassValues();

 private:
  struct Working {
    float* bounce;
    float* staticFriction;
    float* dynamicFriction;
    platform::PhysicMaterial* material;
  };
  std::optional<Working> Selected();
  void Select(bool striker, bool coin, bool ground, bool boundary, const char* header);
  void ShowSelected();

  std::optional<float> paused_from_;
};

}  // namespace carrom
