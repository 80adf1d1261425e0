/*
 * Checks that a mesh validates triangle lists against its vertices, derives bounds and releases
 * its memory.
 */
#include <gtest/gtest.h>

#include "engine/DeviceFixture.h"
#include "engine/Mesh.h"

using namespace engine;
using namespace devicetest;

namespace {

TEST_F(Device, MeshRefusesTrianglesOutsideItsVertices) {
    Mesh mesh;
    mesh.name = "bad";
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
    // Vertices must be set first, since indices are checked against their count; with three
    // vertices, 3 is one too many.
    mesh.SetTriangles({0, 1, 3});
    EXPECT_TRUE(mesh.triangles().empty());
    EXPECT_TRUE(log.Contains("Mesh \"bad\": triangle index 3 is out of range (3 vertices)"));
    mesh.SetTriangles({0, 1});
    EXPECT_TRUE(log.Contains("Mesh \"bad\": the triangle list length 2 is not a multiple of 3"));
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.triangles().size(), 3u);
    EXPECT_EQ(mesh.bounds().center, (Vector3{0.5f, 1.0f, 0}));
    EXPECT_EQ(mesh.bounds().size(), (Vector3{1, 2, 0}));
    mesh.Clear(false);
    EXPECT_TRUE(mesh.vertices().empty());
    // Zero capacity shows the storage itself is freed.
    EXPECT_EQ(mesh.vertices().capacity(), 0u);
}

}  // namespace
