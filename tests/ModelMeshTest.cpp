/*
 * Checks the table ModelMesh, whose 80 rows each hold a normal and then three corner positions.
 * GatherMesh turns the rows into shared position numbers and directed edges, kept in globals that
 * the tests read, so each test calls it first. The early tests judge connectivity from those
 * numbers: a closed surface, wound one way, shaped like an icosahedron with its faces divided. The
 * later ones work on the coordinates: normals, exact values, extent, volume and area. Position
 * numbers follow drawing order, so reordering rows or corners changes the numbers the tests
 * expect.
 */
#include "ModelMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Bits = std::array<std::uint32_t, 3>;
using Vector = std::array<double, 3>;
using Edge = std::pair<int, int>;

const int TriangleCount = 80;

// Filled once by GatherMesh: the distinct positions numbered by first occurrence in drawing
// order, each triangle's three position numbers, and how often each directed edge is run.
std::vector<const float*> Positions;
std::vector<std::array<int, 3>> TriangleVertices;
std::map<Edge, int> DirectedEdges;

std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Stricter than ==, which takes 0.0f and -0.0f for equal; their sign bits differ, so here they do
// not match.
bool SameBits(float a, float b) {
  return BitsOf(a) == BitsOf(b);
}

Bits BitsOf(const float* position) {
  return {BitsOf(position[0]), BitsOf(position[1]), BitsOf(position[2])};
}

void GatherMesh() {
  // Tests may run alone or together in one process. A second pass would append the triangles again
  // and double every edge count, which the closed-surface test requires to be 1.
  if (!Positions.empty()) {
    return;
  }
  std::map<Bits, int> numbers;
  for (int t = 0; t < TriangleCount; ++t) {
    std::array<int, 3> vertices{};
    for (int k = 0; k < 3; ++k) {
      const float* position = ModelMesh[t][k + 1];
      // The size is read before the push below, so a new position gets the next free number. For
      // bits already seen, emplace inserts nothing and returns the entry with the earlier number.
      auto found = numbers.emplace(BitsOf(position), static_cast<int>(Positions.size()));
      if (found.second) {
        Positions.push_back(position);
      }
      vertices[k] = found.first->second;
    }
    TriangleVertices.push_back(vertices);
    for (int k = 0; k < 3; ++k) {
      // Triangle 5, 6, 7 runs 5->6, 6->7 and 7->5; the modulo closes the loop.
      ++DirectedEdges[{vertices[k], vertices[(k + 1) % 3]}];
    }
  }
}

// Widens to double, so that rounding in the later arithmetic stays far below the tolerances
// tested.
Vector ToVector(const float* v) {
  return {v[0], v[1], v[2]};
}

Vector Minus(const Vector& a, const Vector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Length(const Vector& v) {
  return std::sqrt(Dot(v, v));
}

// (b - a) x (c - a) of triangle t: twice its area times its unit normal by the winding.
Vector WindingCross(int t) {
  const Vector a = ToVector(ModelMesh[t][1]);
  return Cross(Minus(ToVector(ModelMesh[t][2]), a), Minus(ToVector(ModelMesh[t][3]), a));
}

std::vector<int> TriangleCountPerPosition() {
  std::vector<int> counts(Positions.size(), 0);
  for (const auto& vertices : TriangleVertices) {
    for (int v : vertices) {
      ++counts[v];
    }
  }
  return counts;
}

} // namespace

TEST(ModelMesh, PositionsAreDistinctAndWellApart) {
  GatherMesh();
  // A position mistyped in one of its occurrences shows up as one more distinct position that
  // lies almost on top of another.
  ASSERT_EQ(Positions.size(), 42u);
  double closest = 1e9;
  for (std::size_t i = 0; i < Positions.size(); ++i) {
    for (std::size_t j = i + 1; j < Positions.size(); ++j) {
      closest = std::min(closest, Length(Minus(ToVector(Positions[i]), ToVector(Positions[j]))));
    }
  }
  EXPECT_GT(closest, 0.1);
}

TEST(ModelMesh, SurfaceIsClosedAndConsistentlyWound) {
  GatherMesh();
  std::set<Edge> undirected;
  // Two neighbours wound alike run their common edge in opposite directions. A flipped triangle
  // would run an edge the same way as its neighbour, giving a count of 2 and a missing reverse.
  for (const auto& edge : DirectedEdges) {
    const Edge reverse{edge.first.second, edge.first.first};
    EXPECT_EQ(edge.second, 1) << edge.first.first << "->" << edge.first.second;
    EXPECT_EQ(DirectedEdges.count(reverse), 1u) << edge.first.first << "->" << edge.first.second;
    // Sorting the ends makes 3->7 and 7->3 one entry.
    undirected.insert(std::minmax(edge.first.first, edge.first.second));
  }
  // 80 triangles with 3 edges each, every edge shared by two: 240 / 2 = 120. Euler's formula then
  // gives 42 - 120 + 80 = 2, the value for a sphere.
  EXPECT_EQ(undirected.size(), 120u);
  EXPECT_EQ(
      static_cast<int>(Positions.size()) - static_cast<int>(undirected.size()) + TriangleCount, 2);
}

TEST(ModelMesh, ConnectivityIsThatOfADividedIcosahedron) {
  GatherMesh();
  const std::vector<int> counts = TriangleCountPerPosition();
  std::vector<bool> corner(Positions.size(), false);
  int corners = 0;
  int others = 0;
  for (std::size_t p = 0; p < counts.size(); ++p) {
    // Five triangles meet at an icosahedron's corner, six at the middle of a divided edge. The
    // totals agree: 12 * 5 + 30 * 6 = 240 = 80 * 3.
    corner[p] = counts[p] == 5;
    corners += counts[p] == 5;
    others += counts[p] == 6;
    // Corners are the last twelve to turn up in drawing order.
    EXPECT_EQ(corner[p], p >= 30) << "position " << p << " is in " << counts[p] << " triangles";
  }
  EXPECT_EQ(corners, 12);
  EXPECT_EQ(others, 30);

  for (int t = 0; t < TriangleCount; ++t) {
    const std::array<int, 3>& v = TriangleVertices[t];
    // Dividing 20 faces in four gives 20 middle triangles, drawn first and touching no corner, and
    // 60 outer ones that start at their corner.
    const bool outer = t >= 20;
    EXPECT_EQ(corner[v[0]], outer) << "triangle " << t;
    EXPECT_FALSE(corner[v[1]]) << "triangle " << t;
    EXPECT_FALSE(corner[v[2]]) << "triangle " << t;
  }

  std::vector<int> cornerNeighbours(Positions.size(), 0);
  for (const auto& edge : DirectedEdges) {
    // Adds 1 when the edge ends at a corner. Since edges run both ways, going by start position
    // meets each neighbour once; an edge's midpoint has the corners at its two ends.
    cornerNeighbours[edge.first.first] += corner[edge.first.second];
  }
  for (std::size_t p = 0; p < 30; ++p) {
    EXPECT_EQ(cornerNeighbours[p], 2) << "position " << p;
  }
}

TEST(ModelMesh, NormalsAreUnitOutwardAndFitTheirTriangles) {
  GatherMesh();
  for (int t = 0; t < TriangleCount; ++t) {
    SCOPED_TRACE(testing::Message() << "triangle " << t);
    const Vector normal = ToVector(ModelMesh[t][0]);
    EXPECT_NEAR(Length(normal), 1.0, 7e-7);

    const Vector cross = WindingCross(t);
    const double length = Length(cross);
    for (int i = 0; i < 3; ++i) {
      // Compares direction as well as tilt: reversed winding negates the cross product and fails
      // here.
      EXPECT_NEAR(normal[i], cross[i] / length, 4e-6) << "component " << i;
    }

    // How far the origin lies behind the triangle's plane.
    EXPECT_GE(Dot(normal, ToVector(ModelMesh[t][1])) / Length(normal), 0.42);
  }
}

TEST(ModelMesh, ExactValuesAndBoundingBox) {
  GatherMesh();
  int zeroNormalY = 0;
  for (int t = 0; t < TriangleCount; ++t) {
    zeroNormalY += SameBits(ModelMesh[t][0][1], 0.0f);
  }
  // With the two checks below, a count of 2 leaves no other triangle with this exact zero.
  EXPECT_EQ(zeroNormalY, 2);
  EXPECT_TRUE(SameBits(ModelMesh[18][0][1], 0.0f));
  EXPECT_TRUE(SameBits(ModelMesh[72][0][1], 0.0f));

  // Each case: the coordinate, the exact value, and which positions (by first occurrence)
  // carry it.
  const std::tuple<int, float, std::vector<std::size_t>> cases[] = {
      {1, 0.0f, {24, 35, 36}},
      {1, 0.25f, {11}},
      {2, 0.5f, {36}},
  };
  for (const auto& [axis, value, expectedHolders] : cases) {
    std::vector<std::size_t> holders;
    for (std::size_t p = 0; p < Positions.size(); ++p) {
      if (SameBits(Positions[p][axis], value)) {
        holders.push_back(p);
      }
    }
    // Holders are gathered in ascending order, so the expected lists must be ascending too.
    EXPECT_EQ(holders, expectedHolders) << "axis " << axis << " value " << value;
  }

  // The only mirror pair across a coordinate plane is 20 and 28, across y = 0.
  std::vector<std::array<std::size_t, 3>> mirrors;
  for (std::size_t i = 0; i < Positions.size(); ++i) {
    for (std::size_t j = i + 1; j < Positions.size(); ++j) {
      for (std::size_t axis = 0; axis < 3; ++axis) {
        bool mirrored = true;
        for (std::size_t k = 0; k < 3; ++k) {
          // Plain == is needed here: negating 0.0f gives -0.0f, which must still match a zero.
          const float expected = k == axis ? -Positions[i][k] : Positions[i][k];
          mirrored = mirrored && Positions[j][k] == expected;
        }
        if (mirrored) {
          mirrors.push_back({i, j, axis});
        }
      }
    }
  }
  const std::vector<std::array<std::size_t, 3>> expectedMirrors{{20, 28, 1}};
  EXPECT_EQ(mirrors, expectedMirrors);

  std::array<float, 3> low{};
  std::array<float, 3> high{};
  for (int axis = 0; axis < 3; ++axis) {
    // Starts from a real position; starting from zero would hide a box that does not reach the
    // origin.
    low[axis] = high[axis] = Positions[0][axis];
    for (const float* position : Positions) {
      low[axis] = std::min(low[axis], position[axis]);
      high[axis] = std::max(high[axis], position[axis]);
    }
  }
  const std::array<float, 3> expectedLow{-0.475525f, -0.656647f, -0.577454f};
  const std::array<float, 3> expectedHigh{0.533997f, 0.491821f, 0.5f};
  EXPECT_EQ(low, expectedLow);
  EXPECT_EQ(high, expectedHigh);
}

TEST(ModelMesh, VolumeAreaAndSize) {
  GatherMesh();
  double volume = 0.0;
  double area = 0.0;
  for (int t = 0; t < TriangleCount; ++t) {
    const double triangleArea = Length(WindingCross(t)) / 2.0;
    EXPECT_GT(triangleArea, 0.01) << "triangle " << t;
    area += triangleArea;
    const Vector a = ToVector(ModelMesh[t][1]);
    // Signed volume of the tetrahedron from the origin to the triangle; corners on the three unit
    // axes give 1/6. Over a closed surface wound outward the sum is the enclosed volume, and wound
    // inward it would be negative.
    volume += Dot(a, Cross(ToVector(ModelMesh[t][2]), ToVector(ModelMesh[t][3]))) / 6.0;
  }
  EXPECT_NEAR(volume, 0.64, 0.01);
  EXPECT_NEAR(area, 3.74, 0.01);

  for (std::size_t p = 0; p < Positions.size(); ++p) {
    const double distance = Length(ToVector(Positions[p]));
    EXPECT_GT(distance, 0.46) << "position " << p;
    EXPECT_LT(distance, 0.68) << "position " << p;
  }
}
