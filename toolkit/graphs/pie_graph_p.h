#pragma once
// Constants the pie graph's files share.

namespace quorl::pie {

inline constexpr double kFullTurn = 6.283185307;               // the turn the sectors divide
inline constexpr double kDegree = 0.017453292519444445;        // arc step
inline constexpr double kHalfDegree = 0.008726646259722222;    // arc end tolerance
inline constexpr int kArcCapacity = 800;                       // points of ArcPoints
inline constexpr int kWallCapacity = 820;                      // points of WallPoints
inline constexpr int kMaxArcPoints = 361;  // one point per degree of a full turn, both ends
inline constexpr int kMaxSectors = 10;

}  // namespace quorl::pie
