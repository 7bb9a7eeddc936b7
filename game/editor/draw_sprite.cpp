/*
 * Fits a child sprite and its parent's outline to the parent's box when the object starts.
 * OnCreate gathers the references that OnStart uses; without a parent there is no box and nothing
 * is resized.
 */
#include "game/editor/draw_sprite.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shape_renderer.h"

void DrawSprite::OnCreate() {
  sprite = gameObject().GetComponent<eng::ShapeRenderer>();
  if (eng::GameObject* parent = gameObject().parent()) {
    lineRenderer = parent->GetComponent<eng::LineRenderer>();
    coll = parent->GetComponent<eng::BoxCollider2D>();
  }
}

void DrawSprite::RefreshLineRenderer(float w, float h) {
  auto* line = lineRenderer.Get();
  if (!line) return;
  // The point count stays; only the points there are move.
  const eng::Vec2 corners[4] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
  // For a 4 by 2 box the first point goes to (-2,1) and the third to (2,-1).
  for (size_t i = 0; i < line->points.size() && i < 4; ++i) line->points[i] = corners[i];
}

void DrawSprite::OnStart() {
  auto* box = coll.Get();
  if (!box) return;
  if (auto* s = sprite.Get()) s->size = box->size();
  RefreshLineRenderer(box->size().x, box->size().y);
}
