import { describe, expect, it } from "vitest";
import { fixedDraws } from "../fixedDraws";
import { makeTeams, readTeamCount, reshuffleTeams, teamColour, teamsCopyText, type Team } from "./teams";

const members = (teams: readonly Team[]) => teams.map((team) => team.members);

describe("making teams", () => {
  it("shuffles from the last name down, then deals in turn: 7 names in 3 teams make 3, 2 and 2", () => {
    // i = 6..1 picks j = 0, 3, 1, 3, 1, 0 (floor(u × (i + 1))).
    const shuffled = makeTeams(["A", "B", "C", "D", "E", "F", "G"], 3, fixedDraws(0, 0.5, 0.2, 0.9, 0.5, 0));
    // After the swaps the order is C G E F B D A; name i joins team (i mod 3) + 1.
    expect(shuffled).toEqual([
      { number: 1, name: "Team 1", members: ["C", "F", "A"] },
      { number: 2, name: "Team 2", members: ["G", "B"] },
      { number: 3, name: "Team 3", members: ["E", "D"] },
    ]);
  });

  it("makes one team per name when more teams are asked for, and two teams of a single name", () => {
    const three = makeTeams(["A", "B", "C"], readTeamCount("5", 3), fixedDraws(0.99, 0.99));
    expect(members(three)).toEqual([["A"], ["B"], ["C"]]);
    const single = makeTeams(["Ann"], readTeamCount("2", 1), fixedDraws());
    expect(single.map((team) => team.name)).toEqual(["Team 1", "Team 2"]);
    expect(members(single)).toEqual([["Ann"], []]);
  });

  it("keeps repeated names as separate members", () => {
    expect(members(makeTeams(["Jo", "Jo", "Al"], 2, fixedDraws(0.99, 0.99)))).toEqual([["Jo", "Al"], ["Jo"]]);
  });

  it("reshuffles the members of the current teams, team 1's first, into as many teams", () => {
    const teams: Team[] = [
      { number: 1, name: "Team 1", members: ["A", "C"] },
      { number: 2, name: "Team 2", members: ["B"] },
      { number: 3, name: "Team 3", members: [] },
    ];
    // Gathered: A C B; i = 2 picks j = 0, i = 1 picks j = 1: B C A.
    expect(members(reshuffleTeams(teams, fixedDraws(0, 0.9)))).toEqual([["B"], ["C"], ["A"]]);
  });
});

it.each<[string, number, number]>([
  ["", 10, 2],
  ["0", 10, 2],
  ["x", 10, 2],
  ["1", 10, 2],
  ["4", 10, 4],
  ["5", 3, 3],
  ["60", 100, 60],
  ["3", 1, 2],
  ["-5", 10, 2],
])("‹%s› teams of %i names make %i", (text, names, count) => {
  expect(readTeamCount(text, names)).toBe(count);
});

it("copies each team as a block of indented members, the blocks parted by an empty line", () => {
  const teams: Team[] = [
    { number: 1, name: "Team 1", members: ["Ann", "Bob"] },
    { number: 2, name: "Team 2", members: ["Cy"] },
  ];
  expect(teamsCopyText(teams)).toBe("Team 1:\n  - Ann\n  - Bob\n\nTeam 2:\n  - Cy");
  expect(teamsCopyText([teams[0]!, { number: 2, name: "Team 2", members: [] }])).toBe("Team 1:\n  - Ann\n  - Bob\n\nTeam 2:");
});

it("colours the teams in turn, team 13 taking the first colour again", () => {
  expect([1, 2, 12, 13, 14, 25].map(teamColour)).toEqual(["#3b82f6", "#ef4444", "#e11d48", "#3b82f6", "#ef4444", "#3b82f6"]);
});
