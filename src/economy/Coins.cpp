#include "economy/Coins.h"

#include <algorithm>

Coins addCoins(Coins balance, Coins amount) {
  // Both are clamped first, so the sum stays far inside 64 bits.
  const Coins sum = std::clamp(balance, Coins{0}, kMaxCoins) + std::clamp(amount, -kMaxCoins, kMaxCoins);
  return std::clamp(sum, Coins{0}, kMaxCoins);
}
