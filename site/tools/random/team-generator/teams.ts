import { leadingIntegerInRange } from "../../kits/numbers";
import { shuffleInPlace, type RandomSource } from "../../kits/random";

/** Team colours by team number; team 13 takes the first again. */
export const TEAM_COLOURS = [
  "#3b82f6",
  "#ef4444",
  "#22c55e",
  "#f59e0b",
  "#8b5cf6",
  "#ec4899",
  "#06b6d4",
  "#f97316",
  "#14b8a6",
  "#6366f1",
  "#84cc16",
  "#e11d48",
] as const;

/** The hint the "Number of Teams" field gives; the count itself is bounded by the names. */
export const TEAM_COUNT_HINT = { min: 2, max: 50 } as const;

export interface Team {
  /** 1-based. */
  readonly number: number;
  /** "Team 1" */
  readonly name: string;
  /** In dealing order. */
  readonly members: readonly string[];
}

/**
 * The typed number of teams: the leading integer, 2 when 0 or unreadable, clamped to 2..number of names
 * and never below 2, so a single name still makes two teams.
 */
export function readTeamCount(text: string, nameCount: number): number {
  return leadingIntegerInRange(text, { fallback: 2, min: 2, max: Math.max(2, nameCount) });
}

/** Deals the names in turn: name i joins team (i mod count) + 1, so lower-numbered teams get the extra members. */
export function dealTeams(names: readonly string[], count: number): Team[] {
  const members: string[][] = Array.from({ length: count }, () => []);
  names.forEach((name, index) => members[index % count]!.push(name));
  return members.map((teamMembers, index) => ({ number: index + 1, name: `Team ${index + 1}`, members: teamMembers }));
}

/** Shuffles a copy of the names and deals them into `count` teams. */
export function makeTeams(names: readonly string[], count: number, random: RandomSource = Math.random): Team[] {
  return dealTeams(shuffleInPlace([...names], random), count);
}

/** Gathers every member (team 1's first, in order), shuffles them and deals them into as many teams again. */
export function reshuffleTeams(teams: readonly Team[], random: RandomSource = Math.random): Team[] {
  return makeTeams(
    teams.flatMap((team) => team.members),
    teams.length,
    random,
  );
}

export function teamColour(teamNumber: number): string {
  return TEAM_COLOURS[(teamNumber - 1) % TEAM_COLOURS.length]!;
}

/** Each team as "Team 1:" and a "  - name" line per member, the blocks parted by an empty line. */
export function teamsCopyText(teams: readonly Team[]): string {
  return teams.map((team) => [`${team.name}:`, ...team.members.map((member) => `  - ${member}`)].join("\n")).join("\n\n");
}

export function namesEnteredText(count: number): string {
  return `${count} names entered`;
}

export function membersText(count: number): string {
  return `${count} members`;
}
