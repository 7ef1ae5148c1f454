#pragma once
namespace tolvarin {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kCanvasMargin = 16;  // one cell on every side

}  // namespace tolvarin
