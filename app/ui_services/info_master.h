/*
 * Holds app facts as plain string members with default values, reachable through one shared
 * instance. The members are public and not const, so a change made at run time is seen by later
 * readers of that instance.
 */
#pragma once

#include <string>

#include "app/frame/singleton.h"

namespace hub {

// Facts about the app for the screens that link out: store pages, the privacy policy, the
// makers' pages, and the scene names of the menus.
class InfoMaster : public Singleton<InfoMaster> {
 public:
  std::string appName = "Kivanta";
  std::string appPackage = "com.kivanta.hub";
  std::string appAndroidUrl = "https://kivanta.example/app/android";
  std::string appIOSUrl = "https://kivanta.example/app/ios";
  std::string appWebLink = "https://kivanta.example";
  std::string devWebsite = "https://kivanta.example/studio";
  std::string devPageAndroid = "https://kivanta.example/studio/android";
  std::string devPageIOS = "https://kivanta.example/studio/ios";
  std::string devYoutubeUrl = "https://kivanta.example/studio/video";
  std::string devInstagramUrl = "https://kivanta.example/studio/photos";
  std::string devFacebookUrl = "https://kivanta.example/studio/community";
  std::string devPinterestUrl = "https://kivanta.example/studio/boards";
  // These two are bare names without a folder or an extension.
  std::string fileName_levels = "levels";
  std::string fileName_userLevelrewards = "userLevelRewards";
  std::string dbUrl = "https://kivanta.example/data";
  // Includes the mailto: scheme, so it can be opened like the other links; text shown to a player
  // would need the address without it.
  std::string supportEmail = "mailto:support@kivanta.example";
  std::string privacyUrl = "https://kivanta.example/privacy";
  std::string termsUrl = "https://kivanta.example/terms";
  std::string dataDeletionUrl = "https://kivanta.example/data-deletion";
  // The seven scene names cover four scenes: title shares Splash, gameover shares Game, and
  // metaHome shares MainMenu with home. Renaming one of the shared scenes means changing both of
  // its members.
  std::string scene_splash = "Splash";
  std::string scene_title = "Splash";
  std::string scene_tutorial = "Tutorial_Carrom";
  std::string scene_home = "MainMenu";
  std::string scene_game = "Game";
  std::string scene_gameover = "Game";
  std::string scene_metaHome = "MainMenu";
  bool isMeta = false;
};

}  // namespace hub
