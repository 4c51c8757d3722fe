#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace carrom {

// A piece's place on the board plane (the match scene's x and z).
struct LevelPlace {
  float x = 0;
  float z = 0;
  bool operator==(const LevelPlace&) const = default;
};

// The pieces of every level of one level list, one entry per level (per non-empty line, in file
// order), each entry the places of one kind of piece. All eight lists always hold the same
// number of levels.
struct LevelLayouts {
  using Places = std::vector<LevelPlace>;
  using PerLevel = std::vector<Places>;

  PerLevel blackCoins;        // type 1
  PerLevel whiteCoins;        // type 0
  PerLevel osp1, osp2, osp3;  // round obstacles, small to large: types 3, 4, 5
  PerLevel osq1, osq2, osq3;  // square obstacles, small to large: types 6, 7, 8
  // The number of line-feed pieces of the text, empty ones included (only a progress bar reads
  // it); 1 when there was no text.
  int totalLevels = 1;

  // The number of levels read.
  int Count() const { return static_cast<int>(blackCoins.size()); }
  // The six obstacle lists, round then square, small to large.
  std::vector<const PerLevel*> Obstacles() const;
};

// Reads a level list. Each line is a level; a line holds entries separated by commas (empty ones
// skipped), an entry fields separated by colons: x, y, z, type (y is not read, further fields
// are ignored). x and z are decimal numbers written with a point ("-1.25"), type a whole
// number: 0 places a white coin, 1 a black coin, 3-5 the round obstacles, 6-8 the square ones;
// any other type is skipped. A carriage return before a line feed is ignored. An entry with
// fewer than four fields, or with an x, z or type that is not such a number, ends the reading:
// the levels of the lines before it are kept, that line and the rest are dropped, and a warning
// names the line.
//
//   0.5:0:0.2:0,-0.5:0:0.2:0,0:0:-0.4:1,0:0:0:3
//
// A plain function of the text, holding no state: each caller keeps its own lists.
LevelLayouts ReadLevelList(std::string_view text);

// One entry as a list holds it: "x:0:z:type", x and z to the hundredth with a point.
std::string LevelEntryText(LevelPlace place, int type);

}  // namespace carrom
