// Running object snaps would pull a centre given 0.05 units beside another line's endpoint
// onto that endpoint; the builder switches them off, so its array is centred exactly.
#include "builder_fixture.h"
#include "zvcore_commands.h"
#include "zvcore_result.h"

namespace buildertest {
namespace {

const ZvGePoint3d kCenter{1, 2, 0};
const ZvGePoint3d kNearbyEndpoint{1.05, 2, 0};

class ObjectSnaps : public CommandBuilderTest {
 protected:
  void SetUp() override {
    CommandBuilderTest::SetUp();
    const ZvDbObjectId arrayed = addLine({3, 0, 0}, {4, 1, 0});
    neighbour = shapesOf({addLine(kNearbyEndpoint, {1.05, 6, 0})}).front();
    original = shapesOf({arrayed}).front();
    select({arrayed});
    ASSERT_EQ(ShareZVSysVar::getOSMODE(), 37) << "endpoint, centre and intersection snaps on";
  }

  // The array about center, and the neighbour untouched.
  std::vector<Shape> arrayAbout(const ZvGePoint3d& center) const {
    std::vector<Shape> shapes = fullTurnOfFour(original, center);
    shapes.push_back(neighbour);
    return shapes;
  }

  Shape original;
  Shape neighbour;
};

TEST_F(ObjectSnaps, AreOffWhileTheBuilderPassesTheCentre) {
  takeFullTurnOfFour(kCenter);

  EXPECT_EQ(runArrayCommand(), ZV_NORMAL);

  expectSameShapes(drawingShapes(), arrayAbout(kCenter));
  EXPECT_EQ(ShareZVSysVar::getOSMODE(), 37);
}

// The control: the same command with the snaps left on is centred on the endpoint.
TEST_F(ObjectSnaps, WouldPullTheSameCommandsCentreOntoTheEndpoint) {
  EXPECT_EQ(zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, settings.selectionSet,
                         ZV_TYPE_TEXT, L"", ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT,
                         L"1.0000000000000000,2.0000000000000000", ZV_TYPE_TEXT, L"4", ZV_TYPE_TEXT,
                         L"6.2831853071795862r", ZV_TYPE_TEXT, L"_Y", ZV_TYPE_END),
            ZV_NORMAL);

  expectSameShapes(drawingShapes(), arrayAbout(kNearbyEndpoint));
}

}  // namespace
}  // namespace buildertest
