/*
 * Does set arithmetic on areas of the flat world, and turns zones into such areas and back.
 * Positions become integer vertices, the clipper combines the loops they form, and ToTerritory
 * makes zones of the result, taking known points again where a vertex still matches. Shapes that
 * cross the seam are first unwrapped into one unbroken line and then cut back into the square, so
 * the two edges have to be matched up wherever pieces or mismatches are sought. Much of the code
 * relies on direction: outer loops run anticlockwise and holes clockwise. The outline queries work
 * on the same loops, either edge by edge or through a grid built once.
 */
#include "geometry/Region.h"

#include <algorithm>
#include <map>
#include <numbers>

#include <clipper.hpp>

namespace frelm {
namespace {

namespace Clip = ClipperLib;
using Vertex = Region::Vertex;
using Loop = Region::Loop;
using Loops = std::vector<Loop>;

// Finer than a float near the far edge, and small enough for the clipper's quick 64-bit arithmetic.
constexpr double Units = 1e7;
// One thousand million. Differences of coordinates inside the square stay within this, so a
// product of two is at most 1e18 and the sum of two such products still fits 64 bits.
constexpr auto Side = static_cast<long long>(double{FlatSize} * Units);

Vertex ToVertex(Vec2 position) {
    return {std::llround(position.x * Units), std::llround(position.y * Units)};
}

Vec2 ToPosition(Vertex vertex) {
    return {static_cast<float>(static_cast<double>(vertex.x) / Units),
            static_cast<float>(static_cast<double>(vertex.y) / Units)};
}

bool IsOnSeam(Vertex v) {
    return v.x == 0 || v.x == Side;
}

bool RunsAlongBorder(Vertex a, Vertex b) {
    // Both ends must lie on the same side of the square. An edge that cuts across from one side to
    // another is a real outline.
    return (a.x == b.x && IsOnSeam(a)) || (a.y == b.y && (a.y == 0 || a.y == Side));
}

template <class Visit>
void ForEachEdge(const Loops& loops, Visit visit) {
    for (const Loop& loop : loops) {
        // Begins with the closing edge, from the last vertex to the first. For an empty loop the
        // subtraction wraps round to a huge number, but the body never runs. Each vertex comes
        // exactly once as the second argument, which Wrapped uses to visit vertices.
        for (std::size_t i = 0, previous = loop.size() - 1; i < loop.size(); previous = i++)
            visit(loop[previous], loop[i]);
    }
}

Loops ToLoops(const Territory& territory) {
    Loops loops;
    for (const ZoneShape& zone : territory) {
        Loop& loop = loops.emplace_back();
        for (const PointPtr& point : zone.points)
            loop.push_back(ToVertex(Min(Max(point->worldPosition2D, {}), {FlatSize, FlatSize})));
        // Gives the zones one common direction. DifferingEdges compares directed edges and
        // SeamCover takes its sign from the direction, so a zone listed the other way round would
        // look changed and count negatively.
        if (Outline::SignedArea(zone.points) < 0) std::ranges::reverse(loop);
    }
    return loops;
}

Clip::Paths ToPaths(const Loops& loops, long long shift = 0) {
    Clip::Paths paths;
    for (const Loop& loop : loops) {
        Clip::Path& path = paths.emplace_back();
        for (const Vertex v : loop) path.emplace_back(v.x + shift, v.y);
    }
    return paths;
}

Loop ToLoop(const Clip::Path& path) {
    Loop loop;
    for (const Clip::IntPoint& p : path) loop.push_back({p.X, p.Y});
    return loop;
}

Loops ToLoops(const Clip::Paths& paths) {
    Loops loops;
    std::ranges::transform(paths, std::back_inserter(loops), ToLoop);
    return loops;
}

template <class Result>
void Execute(Result& result, Clip::ClipType operation, const Clip::Paths& subject, const Clip::Paths& clip,
             Clip::PolyFillType fill) {
    Clip::Clipper clipper(Clip::ioPreserveCollinear);  // trails attach at vertices, also along a straight side
    clipper.AddPaths(subject, Clip::ptSubject, true);
    clipper.AddPaths(clip, Clip::ptClip, true);
    clipper.Execute(operation, result, fill, fill);
}

Loops Combine(Clip::ClipType operation, const Loops& subject, const Loops& clip,
              Clip::PolyFillType fill = Clip::pftNonZero) {
    Clip::Paths result;
    Execute(result, operation, ToPaths(subject), ToPaths(clip), fill);
    return ToLoops(result);
}

// Each face is its outer loop followed by its holes.
std::vector<Loops> Faces(const Loops& loops) {
    Clip::PolyTree tree;
    // The union resolves overlaps and yields a tree in which outer loops and holes alternate by
    // level. An island inside a hole is a node of its own further down, so the walk makes it a
    // separate face.
    Execute(tree, Clip::ctUnion, ToPaths(loops), {}, Clip::pftNonZero);
    std::vector<Loops> faces;
    for (const Clip::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole()) continue;
        Loops& face = faces.emplace_back(1, ToLoop(node->Contour));
        for (const Clip::PolyNode* hole : node->Childs) face.push_back(ToLoop(hole->Contour));
    }
    return faces;
}

const Loops& Square() {
    static const Loops square{{{0, 0}, {Side, 0}, {Side, Side}, {0, Side}}};
    return square;
}

// Takes each step the short way round, so that the line runs on past the seam.
Loop Unwrapped(const std::vector<Vec2>& line) {
    Loop unwrapped;
    for (const Vec2 position : line) {
        Vertex next = ToVertex(position);
        // Adds the whole number of widths that brings the vertex closest to the one before. After
        // x = 99 a vertex at x = 1 is 0.98 widths behind, which rounds to 1, so it is placed at
        // 101.
        if (!unwrapped.empty()) next.x += Side * std::llround(static_cast<double>(unwrapped.back().x - next.x) / Side);
        unwrapped.push_back(next);
    }
    return unwrapped;
}

// Brings what lies beyond the seam back into the square.
Loops Wrapped(const Loops& loops) {
    long long left = 0;
    long long right = Side;
    ForEachEdge(loops, [&](Vertex, Vertex v) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
    });
    Clip::Paths copies;
    // Lays down a copy for every shift at which the shape can reach the square. A strip from 98 to
    // 102 gets the shifts -100 and 0, and the cut leaves 98 to 100 and 0 to 2. The 1 is taken off
    // so that a shape ending exactly on the right edge needs no extra copy.
    for (long long shift = -(right - 1) / Side * Side; left + shift < Side; shift += Side) {
        std::ranges::move(ToPaths(loops, shift), std::back_inserter(copies));
    }
    return Combine(Clip::ctIntersection, ToLoops(copies), Square());
}

// Gives the fraction of the sphere's surface by summing along the boundary instead of over the
// area. Each edge adds its width times the mean sine of its latitude. For the whole square the
// bottom edge gives -1 * -1 / 2 and the top edge 1 * 1 / 2, together 1, while the sides have no
// width. Holes run the other way and so subtract themselves.
double ShareOf(const Loops& loops) {
    const auto latitude = [](Vertex v) { return (static_cast<double>(v.y) / Side - 0.5) * std::numbers::pi; };
    double share = 0;
    ForEachEdge(loops, [&](Vertex a, Vertex b) {
        const double halfRise = (latitude(b) - latitude(a)) / 2;
        // The exact mean of the sine over an edge whose latitude changes evenly. A level edge
        // would divide zero by zero, so its factor is set to the limit, 1.
        const double meanSine = std::sin(latitude(a) + halfRise) * (halfRise == 0 ? 1 : std::sin(halfRise) / halfRise);
        share += static_cast<double>(a.x - b.x) / Side * meanSine / 2;
    });
    return share;
}

// Adds up, along the seam, the ground on the left edge with one weight and on the right with another.
class SeamCover {
public:
    void Add(const Loops& loops, int leftWeight, int rightWeight) {
        ForEachEdge(loops, [&](Vertex a, Vertex b) {
            if (a.x != b.x || !IsOnSeam(a)) return;
            const int weight = a.x == 0 ? -leftWeight : rightWeight;  // anticlockwise runs down the left edge
            // Only changes of cover are stored, keyed by height. A left edge running from 60 down
            // to 40 with weight 1 stores -1 at 60 and +1 at 40, which is a cover of 1 in between.
            _steps[a.y] += weight;
            _steps[b.y] -= weight;
        });
    }

    template <class Test>
    double LengthWhere(Test test) const {
        long long length = 0;
        long long from = 0;
        int cover = 0;
        for (const auto& [y, step] : _steps) {
            // The cover held here belongs to the stretch below y, so it is tested before this
            // height's step is added. What lies above the last step is not measured; the cover
            // there is 0, so a test should reject 0, as those in use do.
            if (test(cover)) length += y - from;
            cover += step;
            from = y;
        }
        return static_cast<double>(length) / Units;
    }

private:
    std::map<long long, int> _steps;
};

bool MeetAtSeam(const Loops& onLeft, const Loops& onRight) {
    // In flat units, or 1000 integer units. Faces that touch at a single point or share only a
    // rounding sliver do not count as joined.
    constexpr double Hairline = 1e-4;
    SeamCover cover;
    cover.Add(onLeft, 1, 0);
    cover.Add(onRight, 0, 1);
    return cover.LengthWhere([](int count) { return count > 1; }) > Hairline;
}

using Edge = std::pair<Vertex, Vertex>;

std::vector<Edge> SortedEdges(const Loops& loops) {
    std::vector<Edge> edges;
    ForEachEdge(loops, [&](Vertex a, Vertex b) { edges.emplace_back(a, b); });
    std::ranges::sort(edges);
    return edges;
}

// The edges that only the first has, and those that only the second has.
std::pair<std::vector<Edge>, std::vector<Edge>> DifferingEdges(Loops first, Loops second) {
    // Loops that are identical in both, starting vertex included, drop out before any sorting. The
    // parameters are taken by value because this step empties them.
    std::erase_if(first, [&second](const Loop& loop) { return std::erase(second, loop) > 0; });
    const auto a = SortedEdges(first);
    const auto b = SortedEdges(second);
    std::pair<std::vector<Edge>, std::vector<Edge>> only;
    std::ranges::set_difference(a, b, std::back_inserter(only.first));
    std::ranges::set_difference(b, a, std::back_inserter(only.second));
    return only;
}

int Turn(Vertex a, Vertex b, Vertex c) {
    const long long cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return (cross > 0) - (cross < 0);
}

bool Cross(const Edge& e, const Edge& f) {
    // Both products must be strictly negative, so edges that share an end or merely touch do not
    // cross. Without that, neighbours in a loop would always count as crossing.
    return Turn(e.first, e.second, f.first) * Turn(e.first, e.second, f.second) < 0 &&
           Turn(f.first, f.second, e.first) * Turn(f.first, f.second, e.second) < 0;
}

// A flat unit is twice as long on the planet along the equator as along a meridian, and shrinks towards the poles.
Vec2 MetricAt(Vec2 position) {
    // At the equator, y = 50, the factor across is 2. The floor keeps it at 0.02 or more at the
    // poles, since the searches divide by it.
    return {2 * std::max(std::sin(position.y / FlatSize * Pi), 0.01f), 1};
}

// From the position to the nearest place of the edge, the short way round the seam.
Vec2 OffsetTo(Vertex from, Vertex to, Vec2 position, Vec2 metric) {
    Vec2 a = ToPosition(from) - position;
    const Vec2 along = ToPosition(to) - ToPosition(from);
    // Shifts the edge by whole widths until its middle is within half a width of the position.
    // From x = 99 an edge around x = 1 is 98 behind, and becomes 2 ahead. The place found,
    // position plus offset, may therefore lie outside the square.
    a.x -= FlatSize * std::round((a.x + along.x / 2) / FlatSize);
    const Vec2 scaled = Scale(along, metric);
    return a + along * (scaled == Vec2{} ? 0 : Clamp01(-Dot(Scale(a, metric), scaled) / scaled.SqrLength()));
}

std::optional<Vec2> NearestOn(const Loops& loops, Vec2 position) {
    const Vec2 metric = MetricAt(position);
    std::optional<Vec2> nearest;
    float shortest = INFINITY;
    ForEachEdge(loops, [&](Vertex from, Vertex to) {
        // Edges along the seam and the poles exist only because the map is cut there. If nothing
        // else is left, as for the whole planet, there is no nearest place.
        if (RunsAlongBorder(from, to)) return;
        const Vec2 offset = OffsetTo(from, to, position, metric);
        if (const float distance = Scale(offset, metric).SqrLength(); distance < shortest) {
            shortest = distance;
            nearest = position + offset;
        }
    });
    return nearest;
}

}  // namespace

// The outlines' edges filed by the cells of the square that their boxes cover, and their corners by the cells that hold
// them.
class OutlineLookup::Grid {
public:
    explicit Grid(const Loops& loops) : _starts(Count * Count + 1), _cornerStarts(Count * Count + 1) {
        ForEachEdge(loops, [&](Vertex from, Vertex to) {
            if (!RunsAlongBorder(from, to)) _edges.emplace_back(from, to);
        });
        // Counted first, then filed, each cell's edges in one run.
        ForEachCell([this](int cell, int) { ++_starts[cell + 1]; });
        // Turns counts into starting places. Cells with 2, 0 and 3 edges are counted as 0, 2, 0, 3
        // and become 0, 2, 2, 5, so a cell's run goes from its own entry up to the next one. Both
        // passes of ForEachCell have to visit the same pairs.
        for (std::size_t cell = 1; cell < _starts.size(); ++cell) _starts[cell] += _starts[cell - 1];
        _filed.resize(_starts.back());
        std::vector<int> next(_starts.begin(), _starts.end() - 1);
        ForEachCell([&](int cell, int edge) { _filed[next[cell]++] = edge; });

        std::vector<std::pair<int, Vec2>> corners;
        for (const Loop& loop : loops) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const Vertex before = loop[(i + loop.size() - 1) % loop.size()];
                const Vertex after = loop[(i + 1) % loop.size()];
                // A vertex in the middle of a border run is no corner of an outline. One where an
                // outline meets the border has a real edge on one side and is kept.
                if (RunsAlongBorder(before, loop[i]) && RunsAlongBorder(loop[i], after)) continue;
                const Vec2 corner = ToPosition(loop[i]);
                corners.emplace_back(Row(corner.y) * Count + Column(corner.x), corner);
            }
        }
        for (const auto& [cell, corner] : corners) ++_cornerStarts[cell + 1];
        for (std::size_t cell = 1; cell < _cornerStarts.size(); ++cell) _cornerStarts[cell] += _cornerStarts[cell - 1];
        _corners.resize(corners.size());
        std::vector<int> nextCorner(_cornerStarts.begin(), _cornerStarts.end() - 1);
        for (const auto& [cell, corner] : corners) _corners[nextCorner[cell]++] = corner;
    }

    template <class Accept>
    std::optional<Vec2> NearestWithin(Vec2 position, float reach, Accept accept) const {
        const Vec2 metric = MetricAt(position);
        // Near a pole a short reach spans many flat units. With a reach of 3 this is 1.5 at the
        // equator, but 150 at the pole, which is cut to half the width because farther is nearer
        // the other way round.
        const float across = std::min(reach / metric.x, FlatSize / 2);
        const int x0 = Column(position.x - across, false);
        // Columns are left unclamped so that they can run past the seam; the modulo below maps -2
        // to 48. Stopping after Count columns keeps any of them from being searched twice.
        const int x1 = std::min(Column(position.x + across, false), x0 + Count - 1);
        std::optional<Vec2> nearest;
        float shortest = reach * reach;
        for (int y = Row(position.y - reach); y <= Row(position.y + reach); ++y) {
            for (int x = x0; x <= x1; ++x) {
                const int cell = y * Count + (x % Count + Count) % Count;
                for (int i = _starts[cell]; i < _starts[cell + 1]; ++i) {
                    const auto& [from, to] = _edges[_filed[i]];
                    const Vec2 offset = OffsetTo(from, to, position, metric);
                    const float distance = Scale(offset, metric).SqrLength();
                    // The starting limit is the reach squared, so a place exactly at the reach
                    // still counts. The test is asked only about places no farther than the best
                    // so far, and a rejected one leaves that best unchanged. An edge filed in
                    // several cells may be asked about more than once.
                    if (distance <= shortest && accept(position + offset)) {
                        shortest = distance;
                        nearest = position + offset;
                    }
                }
            }
        }
        return nearest;
    }

    // Of the outlines' corners that lie beside the segment's inside, the nearest within reach, with the place of the
    // segment nearest it: where the segment runs past a corner nearer than either of its ends comes.
    template <class Accept>
    std::optional<OutlineLookup::Corner> CornerWithin(Vec2 a, Vec2 b, float reach, Accept accept) const {
        // Takes the segment the short way round, so its second end may lie outside the square.
        // Corners are later shifted to the copy nearest the segment's middle to match.
        b.x -= FlatSize * std::round((b.x - a.x) / FlatSize);
        const Vec2 along = b - a;
        if (along == Vec2{}) return std::nullopt;
        // Measured as at the segment's middle, and looked for as far across as from the end nearer a pole.
        const Vec2 middle = a + along / 2;
        const Vec2 metric = MetricAt(middle);
        const Vec2 scaled = Scale(along, metric);
        const float across = std::min(
            reach / MetricAt(std::abs(a.y - FlatSize / 2) > std::abs(b.y - FlatSize / 2) ? a : b).x, FlatSize / 2);
        const int x0 = Column(std::min(a.x, b.x) - across, false);
        const int x1 = std::min(Column(std::max(a.x, b.x) + across, false), x0 + Count - 1);
        std::optional<OutlineLookup::Corner> nearest;
        float shortest = reach * reach;
        const auto consider = [&](Vec2 corner) {
            corner.x -= FlatSize * std::round((corner.x - middle.x) / FlatSize);
            const float t = Dot(Scale(corner - a, metric), scaled) / scaled.SqrLength();
            // At or beyond an end, the end itself is the nearest place of the segment, so the
            // corner is not one the segment runs past.
            if (t <= 0 || t >= 1) return;
            const Vec2 place = a + along * t;
            if (const float distance = Scale(corner - place, metric).SqrLength();
                distance <= shortest && accept(corner)) {
                shortest = distance;
                nearest = OutlineLookup::Corner{place, corner};
            }
        };
        for (int y = Row(std::min(a.y, b.y) - reach); y <= Row(std::max(a.y, b.y) + reach); ++y) {
            for (int x = x0; x <= x1; ++x) {
                const int cell = y * Count + (x % Count + Count) % Count;
                for (int i = _cornerStarts[cell]; i < _cornerStarts[cell + 1]; ++i) consider(_corners[i]);
            }
        }
        return nearest;
    }

private:
    static constexpr int Count = 50;
    static constexpr float Size = FlatSize / Count;

    static int Column(float x, bool clamp = true) {
        const int column = static_cast<int>(std::floor(x / Size));
        return clamp ? std::clamp(column, 0, Count - 1) : column;
    }
    static int Row(float y) { return std::clamp(static_cast<int>(std::floor(y / Size)), 0, Count - 1); }

    template <class Visit>
    void ForEachCell(Visit visit) const {
        for (int edge = 0; edge < std::ssize(_edges); ++edge) {
            const Vec2 a = ToPosition(_edges[edge].first);
            const Vec2 b = ToPosition(_edges[edge].second);
            for (int y = Row(std::min(a.y, b.y)); y <= Row(std::max(a.y, b.y)); ++y) {
                // Covers the edge's whole box, so an edge may also be filed in cells it does not
                // touch. It needs no wrapping, because the loops filed here lie inside the square.
                for (int x = Column(std::min(a.x, b.x)); x <= Column(std::max(a.x, b.x)); ++x)
                    visit(y * Count + x, edge);
            }
        }
    }

    std::vector<std::pair<Vertex, Vertex>> _edges;
    std::vector<int> _starts;  // of each cell's run in _filed
    std::vector<int> _filed;
    std::vector<Vec2> _corners;      // each cell's in one run
    std::vector<int> _cornerStarts;  // of each cell's run in _corners
};

namespace {

// Joins the hole to the loop by a level bridge from its rightmost vertex, and gives the bridge's ends.
std::optional<Edge> Bridge(Loop& loop, Loop hole) {
    std::ranges::rotate(hole, std::ranges::max_element(hole));
    const Vertex start = hole.front();
    std::optional<Vertex> landing;
    std::size_t before = 0;
    for (std::size_t i = 0, previous = loop.size() - 1; i < loop.size(); previous = i++) {
        const Vertex a = loop[previous];
        const Vertex b = loop[i];
        // Keeps only edges that rise through the start's height. In an anticlockwise loop the
        // inside lies to the left of these, so they are what a line going right from the hole runs
        // into. The test also rules out level edges, which would divide by zero below.
        if (a.y > start.y || b.y < start.y || a.y == b.y) continue;
        // Where the edge passes the start's height. From (80, 20) to (90, 60) at height 40 this is
        // 80 + 10 * 20 / 40 = 85. The smallest such x at or right of the start wins.
        const long long x = a.x + (b.x - a.x) * (start.y - a.y) / (b.y - a.y);
        if (x < start.x || (landing && x >= landing->x)) continue;
        landing = {x, start.y};
        before = i;
    }
    if (!landing) return std::nullopt;
    hole.insert(hole.begin(), *landing);
    hole.insert(hole.end(), {start, *landing});
    // The loop then runs from the edge's first end to the landing, to the start, round the hole,
    // back to the start and the landing, and on. The bridge is walked once each way, so it
    // encloses nothing, and both its ends occur twice.
    loop.insert(loop.begin() + static_cast<std::ptrdiff_t>(before), hole.begin(), hole.end());
    return Edge{start, *landing};
}

Loop WithoutIdleBorderVertices(const Loop& loop) {
    Loop kept;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vertex previous = loop[(i + loop.size() - 1) % loop.size()];
        const Vertex next = loop[(i + 1) % loop.size()];
        // The third test saves the square's own corners. Between (0, 50) and (50, 0) the corner
        // (0, 0) has a border run on either side, yet leaving it out would cut diagonally across
        // the ground.
        if (!RunsAlongBorder(previous, loop[i]) || !RunsAlongBorder(loop[i], next) || !RunsAlongBorder(previous, next))
            kept.push_back(loop[i]);
    }
    return kept;
}

PointPtr NewPoint(Vertex vertex, const SurfaceSampler& surface) {
    const Vec2 position = ToPosition(vertex);
    PointPtr point = surface(position / FlatSize);
    point->worldPosition2D = position;
    // The sampler may already have fixed the integer position from the texture coordinate.
    // Clearing it makes IntPoint work from the flat position just set.
    point->SetIntPoint({});
    if (!IsOnSeam(vertex)) return point;
    point->isEdgeOfTheWorld = true;
    point->isCorner = vertex.y == 0 || vertex.y == Side;
    // The same height on the opposite edge: 0 becomes 1, and 1 becomes 0.
    point->junction = surface({1 - point->uvcoordinate.x, point->uvcoordinate.y});
    point->junction->isEdgeOfTheWorld = true;
    return point;
}

}  // namespace

Region::Region() = default;

Region::Region(const Territory& territory) : _loops(ToLoops(territory)) {}

Region Region::Planet() {
    return Region(Square());
}

Region Region::Inside(const PointList& loop) {
    auto line = Outline::FlatPositions(loop);
    line.push_back(line.front());
    Loop closed = Unwrapped(line);
    // Unwrapped, a loop that goes round the planet ends a whole width from where it began: 10, 40,
    // 70, 10 becomes 10, 40, 70, 110. It then bounds ground only together with a pole, and the one
    // on its side of the equator is chosen. The loop must have at least one point.
    if (closed.back().x != closed.front().x) {
        const long long pole = Outline::Box(loop).Center().y > FlatSize / 2 ? Side : 0;
        // From the vertex nearest the pole, the way there crosses nothing.
        const auto nearest = std::ranges::min_element(closed, {}, [pole](Vertex v) { return std::abs(v.y - pole); });
        // The repeated closing point must go before the rotation and be added afresh, or it would
        // end up in the middle. The search finds the first of equals, so it never picks that last
        // point and the index stays valid.
        line.pop_back();
        std::ranges::rotate(line, line.begin() + (nearest - closed.begin()));
        line.push_back(line.front());
        closed = Unwrapped(line);
        closed.insert(closed.end(), {{closed.back().x, pole}, {closed.front().x, pole}});
    }
    return Region(Wrapped({closed}));
}

Region Region::Along(const std::vector<Vec2>& line, float halfWidth) {
    return Along(std::vector<std::vector<Vec2>>{line}, halfWidth);
}

Region Region::Along(const std::vector<std::vector<Vec2>>& lines, float halfWidth) {
    Loops unwrapped;
    std::ranges::transform(lines, std::back_inserter(unwrapped), Unwrapped);
    Clip::ClipperOffset offset;
    // The square ends carry the strip half a width beyond the line's first and last points. The
    // width is in flat units, so on the planet the strip narrows across towards the poles.
    offset.AddPaths(ToPaths(unwrapped), Clip::jtMiter, Clip::etOpenSquare);
    Clip::Paths thick;
    offset.Execute(thick, halfWidth * Units);
    return Region(Wrapped(ToLoops(thick)));
}

// The new edges and the old ones run backwards make loops that wind once round what was gained, and once the other way
// round what was lost.
std::pair<Region, Region> Region::Change(const Territory& before, const Territory& after) {
    const auto [gone, fresh] = DifferingEdges(ToLoops(before), ToLoops(after));
    // Say an edge A to B gives way to A to C to B, with C outside. The new edges and the old one
    // reversed make the loop A, C, B, which runs anticlockwise round the added triangle and is
    // positive, hence gained. With C inside it runs clockwise and is lost ground.
    std::multimap<Vertex, Vertex> onward(fresh.begin(), fresh.end());
    for (const auto& [from, to] : gone) onward.emplace(to, from);
    Loops loops;
    while (!onward.empty()) {
        Loop& loop = loops.emplace_back();
        // Follows edges from end to start until none leaves the last vertex. Each is erased as it
        // is used, so the walk ends even where several edges meet at one vertex.
        for (auto edge = onward.begin(); edge != onward.end(); edge = onward.find(loop.back())) {
            loop.push_back(edge->second);
            onward.erase(edge);
        }
    }
    return {Region(Combine(Clip::ctUnion, loops, {}, Clip::pftPositive)),
            Region(Combine(Clip::ctUnion, loops, {}, Clip::pftNegative))};
}

Region Region::operator+(const Region& other) const {
    return Region(Combine(Clip::ctUnion, _loops, other._loops));
}
Region Region::operator-(const Region& other) const {
    return Region(Combine(Clip::ctDifference, _loops, other._loops));
}
Region Region::operator&(const Region& other) const {
    return Region(Combine(Clip::ctIntersection, _loops, other._loops));
}

double Region::Share() const {
    return ShareOf(_loops);
}

bool Region::MayOverlap(const Rect& box) const {
    return std::ranges::any_of(_loops, [&box](const Loop& loop) {
        // Starts inside out, so that the first vertex sets both corners. Only boxes are compared:
        // true may still mean that the shapes are apart, but false rules out an overlap.
        Rect own{{FlatSize, FlatSize}, {0, 0}};
        for (const Vertex v : loop) own.Enclose(ToPosition(v));
        return own.Overlaps(box);
    });
}

float Region::DistanceTo(Vec2 position) const {
    const Vertex at = ToVertex(position);
    bool inside = false;
    // Each loop around the position flips the answer, so a hole undoes its outer loop. Inside, the
    // distance is 0; a region without any outline to measure gives infinity.
    for (const Clip::Path& path : ToPaths(_loops)) inside ^= Clip::PointInPolygon({at.x, at.y}, path) != 0;
    const auto nearest = inside ? position : NearestOn(_loops, position);
    return nearest ? Distance(*nearest, position) : INFINITY;
}

std::vector<Region> Region::Pieces() const {
    std::vector<Loops> faces = Faces(_loops);
    std::vector<Region> pieces;
    while (!faces.empty()) {
        Loops piece = std::move(faces.back());
        faces.pop_back();
        const auto absorb = [&piece](const Loops& face) {
            const bool meets = MeetAtSeam(piece, face) || MeetAtSeam(face, piece);
            if (meets) piece.insert(piece.end(), face.begin(), face.end());
            return meets;
        };
        while (std::erase_if(faces, absorb) > 0) continue;
        pieces.push_back(Region(std::move(piece)));
    }
    return pieces;
}

Territory Region::ToTerritory(const Territory& known, const SurfaceSampler& surface) const {
    std::map<Vertex, PointPtr> reusable;
    for (const ZoneShape& zone : known) {
        for (const PointPtr& point : zone.points) {
            // Seam points and bridge ends are always made anew, since their junctions and marks
            // depend on the new shape.
            if (!point->isEdgeOfTheWorld && !point->holeyZonePoint)
                reusable.emplace(ToVertex(point->worldPosition2D), point);
        }
    }

    Territory territory;
    for (Loops& face : Faces(_loops)) {
        Loop loop = WithoutIdleBorderVertices(face.front());
        if (loop.size() < 3) continue;
        // Rightmost first, so that no bridge has to cross a hole that is still to come.
        std::sort(face.begin() + 1, face.end(),
                  [](const Loop& a, const Loop& b) { return std::ranges::max(a) > std::ranges::max(b); });
        Loop bridgeEnds;
        for (auto hole = face.begin() + 1; hole != face.end(); ++hole) {
            if (const auto bridge = Bridge(loop, *hole))
                bridgeEnds.insert(bridgeEnds.end(), {bridge->first, bridge->second});
        }
        ZoneShape& zone = territory.emplace_back(ZoneShape{.isHoley = !bridgeEnds.empty()});
        for (const Vertex vertex : loop) {
            const bool onBridge = std::ranges::find(bridgeEnds, vertex) != bridgeEnds.end();
            // Extracting lets each old point serve only once. If the same vertex comes up again,
            // it gets a point of its own instead of sharing one between two places in the
            // outlines.
            const auto old = onBridge || IsOnSeam(vertex) ? decltype(reusable)::node_type() : reusable.extract(vertex);
            zone.points.push_back(old ? old.mapped() : NewPoint(vertex, surface));
            zone.points.back()->holeyZonePoint = onBridge;
        }
    }
    return territory;
}

// The loops are summed as they are, without a union, so ground that two zones both cover counts
// twice.
double Share(const Territory& territory) {
    return ShareOf(ToLoops(territory));
}

double SeamMismatch(const Territory& territory) {
    const Loops loops = ToLoops(territory);
    SeamCover cover;
    cover.Add(loops, 1, 100);
    // The weights tell the cases apart: 101 is ground once on either side and 0 is none on both,
    // while 1 or 100 is ground on one side only. Overlaps such as 2 or 201 count as mismatches
    // too.
    return cover.LengthWhere([](int count) { return count != 0 && count != 101; });
}

bool HasNewCrossing(const Territory& before, const Territory& after) {
    constexpr std::size_t Run = 16;
    const Loops loops = ToLoops(after);
    std::vector<Edge> edges;
    std::vector<Rect> runBoxes;
    ForEachEdge(loops, [&](Vertex a, Vertex b) {
        // Every 16 edges in a row share one box, so a new edge is compared singly only with runs
        // whose box it overlaps. Crossings between two unchanged edges are not looked for.
        if (edges.size() % Run == 0) runBoxes.push_back({ToPosition(a), ToPosition(a)});
        runBoxes.back().Enclose(ToPosition(a));
        runBoxes.back().Enclose(ToPosition(b));
        edges.emplace_back(a, b);
    });
    for (const Edge& fresh : DifferingEdges(ToLoops(before), loops).second) {
        const Vec2 a = ToPosition(fresh.first);
        const Vec2 b = ToPosition(fresh.second);
        for (std::size_t run = 0; run < runBoxes.size(); ++run) {
            if (!runBoxes[run].Overlaps({Min(a, b), Max(a, b)})) continue;
            for (std::size_t i = run * Run; i < std::min((run + 1) * Run, edges.size()); ++i) {
                if (Cross(fresh, edges[i])) return true;
            }
        }
    }
    return false;
}

std::optional<Vec2> NearestOnOutline(const Territory& territory, Vec2 position) {
    return NearestOn(ToLoops(territory), position);
}

// The grid copies the outlines as they are now; later changes to the territory do not reach it.
OutlineLookup::OutlineLookup(const Territory& territory) : _grid(std::make_unique<const Grid>(ToLoops(territory))) {}

// Defined here because destroying the grid's owning pointer needs the complete Grid type.
OutlineLookup::~OutlineLookup() = default;

std::optional<Vec2> OutlineLookup::NearestWithin(Vec2 position, float reach,
                                                 const std::function<bool(Vec2)>& accept) const {
    // Calling an empty std::function throws, so no test given is replaced by one that accepts
    // every place.
    if (!accept) return _grid->NearestWithin(position, reach, [](Vec2) { return true; });
    return _grid->NearestWithin(position, reach, accept);
}

std::optional<OutlineLookup::Corner> OutlineLookup::CornerWithin(Vec2 from, Vec2 to, float reach,
                                                                 const std::function<bool(Vec2)>& accept) const {
    if (!accept) return _grid->CornerWithin(from, to, reach, [](Vec2) { return true; });
    return _grid->CornerWithin(from, to, reach, accept);
}

}  // namespace frelm
