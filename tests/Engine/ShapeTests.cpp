/*
 * Builds meshes from short XML strings and judges them by numbers: signed volume, triangle count,
 * bounds, colours and the text of errors. Build goes from the string to a Geometry, and VolumeOf
 * turns that into one figure, which comes out right when the surface has no gap and faces outward.
 * The last two tests go through templates instead, since an error needs a file and line and the
 * builder needs whole models.
 */
#include "Engine/Render/MeshBuilder.h"
#include "Support/EngineTest.h"

namespace Velkor {

class ShapeTest : public EngineTest {
protected:
    static Geometry Build(std::string_view xml, Fineness fineness = {}) {
        return Shape::FromXml(XmlNode::Parse(xml, "Shape.xml")).Build(fineness);
    }

    /// Far from the origin, so that a hole or a face that is inside out spoils the sum.
    static double VolumeOf(const Geometry& geometry) {
        // Adds up the signed tetrahedra between the origin and each triangle. On a closed surface
        // the shift of the corners cancels out; a missing or flipped triangle leaves a large
        // remainder.
        double volume = 0;
        const auto corner = [&](size_t i) {
            return glm::dvec3(geometry.vertices[geometry.indices[i]].position) + glm::dvec3(30, 50, 70);
        };
        for (size_t i = 0; i < geometry.indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        return volume;
    }
};

TEST_F(ShapeTest, SolidsAreClosedAndFaceOutward) {
    // The second box is a core of 1, six slabs worth 3, twelve quarter rods worth 3 * Pi / 4 and
    // eight corners that make one ball of Pi / 6. In the group, a row of 2 times a ring of 3 times
    // 4 mirror images gives 24 unit boxes.
    const std::pair<std::string_view, double> cases[] = {
        {R"(<Box size="1 2 3"/>)", 6},
        {R"(<Box size="2" round="0.5"/>)", 1 + 3 + 3 * Pi / 4 + Pi / 6},
        {R"(<Box size="1" round="9"/>)", Pi / 6},
        {R"(<Ball radius="1" scale="-1 1 1"/>)", 4 * Pi / 3},
        {R"(<Cylinder radius="1" hole="0.5" round="0.02"/>)", 0.75 * Pi},
        {R"(<Cylinder radius="1" arc="90"/>)", Pi / 4},
        {R"(<Cone radius="1" height="3" flat="true"/>)", Pi},
        {R"(<Capsule radius="1" height="3"/>)", Pi + 4 * Pi / 3},
        {R"(<Torus radius="2" thickness="1" arc="180"/>)", Pi * Pi / 2},
        {R"(<Lathe points="0 1, 1 1, 1 0, 0 0"/>)", Pi},
        {R"(<Extrusion points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0" depth="1" bevel="0.02"/>)", 3},
        {R"(<Star teeth="4" radius="1" inner="0.5" depth="1"/>)", std::sqrt(2)},
        {R"(<Sweep path="0 0 0, 0 4 0" radius="1"/>)", 4 * Pi},
        {R"(<Sweep path="0 0 0, 0 0 3" profile="0 0, 1 0, 1 1, 0 1" stripe="0.7"/>)", 3},
        {R"(<Group mirror="xz"><Box position="3 0 9" row="2" step="2 0 0" ring="3"/></Group>)", 24},
    };
    for (const auto& [xml, volume] : cases) {
        Geometry geometry = Build(xml, {.zoom = 8});
        EXPECT_NEAR(VolumeOf(geometry), volume, volume * 0.02) << xml;
        // Splitting triangles may not open cracks or shift the surface, so the same volume must
        // come out again.
        geometry.Subdivide(0.6f);
        EXPECT_NEAR(VolumeOf(geometry), volume, volume * 0.02) << xml;
    }
}

TEST_F(ShapeTest, DetailFollowsTheSizeOnScreenAndShadowsDropWhatIsTiny) {
    const std::string_view head = R"(<Ball radius="0.12"><Ball radius="0.03" position="0 1 0"/></Ball>)";
    EXPECT_LT(Build(head).TriangleCount(), 120u);
    EXPECT_GT(Build(head, {.zoom = 16}).TriangleCount(), 500u);
    // The small ball would reach up to 1.03, so a top of 0.12 shows that it was left out.
    EXPECT_NEAR(Build(head, {.zoom = 0.25f, .shadow = true}).Measure().max.y, 0.12f, 1e-4f);
}

TEST_F(ShapeTest, MistakesNameTheirPlace) {
    for (const char* shape : {R"(<Bal/>)", R"(<Box radius="1"/>)", R"(<Box mirror="w"/>)", R"(<Box ring="0"/>)",
                              R"(<Extrusion points="0 0, 1 1"/>)", R"(<Sweep/>)"}) {
        const Template source = AddTemplate(fmt::format("<Model>\n{}</Model>", shape));
        try {
            CheckTemplate(source);
            ADD_FAILURE() << shape;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(source.Path() + ".xml:2"), std::string::npos) << error.what();
        }
    }
}

TEST_F(ShapeTest, BuilderMergesATemplatesActiveModelsAndBakesTheirColours) {
    MeshBuilder builder;
    builder.Add(AddTemplate(R"(<Object>
          <Model position="0 2 0" color="#ff0000"><Box/><Box tint="false"/></Model>
          <Model active="false"><Box size="50"/></Model>
        </Object>)"),
                MeshBuilder::Place({10, 0, 0}, {}, 2));
    const Geometry merged = builder.Build()->Build({});
    // The model's centre (0, 2, 0), doubled and moved by 10, is (10, 4, 0), and a doubled unit box
    // reaches 1 to each side. The inactive box of 50 would burst these bounds.
    EXPECT_EQ(merged.Measure(), (Bounds{{9, 3, -1}, {11, 5, 1}}));
    EXPECT_EQ(merged.vertices.front().color, (Color{1, 0, 0}));
    EXPECT_EQ(merged.vertices.back().color, Color());
}

} // namespace Velkor
