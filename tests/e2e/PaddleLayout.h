// Where the paddles stand in a window of the default size: as New puts them, and how far down they
// go.
#pragma once

constexpr int paddleStartTop = 201;
constexpr int paddleLowestTop = 403;
constexpr int rightPaddleLeft = 716;
