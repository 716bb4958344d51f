#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

// Draws a picture at its object in the world: the object's rectangle (`size` around the
// position by `pivot`), scaled by the object's scale; a negative x scale mirrors it.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string picture, int order = 0) : sprite(std::move(picture)), sortingOrder(order) {}

  std::string sprite;
  Color color = Color::White();
  bool flipX = false;
  int sortingOrder = 0;
  // Objects further up the screen are drawn first when their orders are equal.
  bool sortByDepth = false;
  // The picture stays where it is while its scene runs (a street's backdrop and paths): the
  // pictures of this kind below everything else are composed once into the scene's
  // background, which is drawn again only when one of them changes.
  bool still = false;
};

// Draws everything below its object as one group, placed in the world by this object's
// order and depth; inside the group, the pictures keep their own orders. Walkers use it
// so that their body parts never interleave with another walker's.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(int order = 0) : sortingOrder(order) {}
  int sortingOrder = 0;
  bool sortByDepth = true;
};

}  // namespace engine
