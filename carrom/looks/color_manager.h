#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/art/sprite.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace carrom {

class PocketController;

// Gives each match its look when it starts (colorManagerUpdate): a board picture and a
// background colour from one of two sets, the equipped striker and puck set, and slider art.
// The background colour also tints the pockets' burst and the slider glows. Set 1 shows the
// equipped board with a random colour; set 2 (skill-shot levels, elite rooms) a random board.
class ColorManager : public platform::Component {
 public:
  // Set 1.
  std::vector<platform::Sprite> boardImages;
  std::vector<std::string> boardBgColor;  // "#RRGGBB", read only by changeBackgroundColor
  std::vector<platform::Color> boardBgColors;

  platform::Handle<platform::Image> bg;
  platform::Handle<platform::Image> boardImg;
  platform::Handle<platform::Image> striker1Img;
  platform::Handle<platform::Image> striker2Img;
  std::vector<platform::Handle<platform::GameObject>> coinList;
  std::vector<platform::Handle<platform::Image>> blackCoinRefList;
  std::vector<platform::Handle<platform::Image>> whiteCoinRefList;
  platform::Handle<platform::Image> queenCoinRef;
  platform::Handle<platform::Image> strikerGlow1;
  platform::Handle<platform::Image> strikerGlow2;
  platform::Handle<platform::Image> strikerCircle1;
  platform::Handle<platform::Image> strikerCircle2;
  platform::Handle<platform::Image> strikerArrowLine1;
  platform::Handle<platform::Image> strikerArrowLine2;
  platform::Handle<platform::Image> strikerArrow1;
  platform::Handle<platform::Image> strikerArrow2;
  int lastBoardIndex = -1;
  int currentBoardIndex = -1;
  int lastBgColor = -1;
  int currentBgColor = -1;

  std::vector<platform::Sprite> strikerImages;
  std::vector<platform::Sprite> blackCoinImages;
  std::vector<platform::Sprite> whiteCoinImages;
  std::vector<platform::Sprite> queenCoinImages;

  platform::Handle<PocketController> pocket1;
  platform::Handle<PocketController> pocket2;
  platform::Handle<PocketController> pocket3;
  platform::Handle<PocketController> pocket4;
  int boardType = 0;

  platform::Handle<platform::Image> p1_White;
  platform::Handle<platform::Image> p1_Black;
  platform::Handle<platform::Image> p1_Queen;
  platform::Handle<platform::Image> p2_White;
  platform::Handle<platform::Image> p2_Black;
  platform::Handle<platform::Image> p2_Queen;
  platform::Handle<platform::Image> challengeTarget_Black;
  platform::Handle<platform::Image> challengeTarget_White;

  platform::Handle<platform::Image> sliderGlow1;
  platform::Handle<platform::Image> sliderGlow2;
  platform::Handle<platform::Image> sliderBg1;
  platform::Handle<platform::Image> sliderBg2;
  std::vector<platform::Sprite> sliderBgList;

  // Set 2.
  std::vector<platform::Sprite> board2Images;
  std::vector<platform::Color> board2BgColors;

  void Start() override;

  void colorManagerUpdate();
  void setRandomBoardColor();
  void setRandomBoard();
  void setRandomBoard2Color();
  void setRandomBoard2();
  void setSelectedStriker();
  void setSelectedPuckSet();
  void setSelectedUI();
  void setSliderUI();
  void setSelectedBoard();
  void setSelectedBoardColor();
  void changeBackgroundColor();
  void setRandomThemeForChallenge();
  void setRandomCoinColor();
  void setRandomStriker();
  void setRandomBlack();
  void setRandomWhite();
  void setRandomQueen();

  // The look of the match now: the background colour and the board, striker and puck-set
  // indexes shown (-1 before the first look).
  platform::Color backgroundColor() const { return background_; }
  int shownBoard() const { return currentBoardIndex; }
  int shownStriker1() const { return striker1_; }
  int shownStriker2() const { return striker2_; }
  int shownPuckSet() const { return puck_set_; }

 private:
  void ApplyBackground(platform::Color color);
  void SetCoinSprites(int kind, const platform::Sprite& sprite);
  void SetPuckSet(int black, int white, int queen);
  void CollectCoins();
  std::vector<platform::Image*> LiveImages(
      const std::vector<platform::Handle<platform::Image>>& list) const;

  platform::Color background_;
  int striker1_ = -1;
  int striker2_ = -1;
  int puck_set_ = -1;
  int black_set_ = -1;
  int white_set_ = -1;
  int queen_set_ = -1;
};

}  // namespace carrom
