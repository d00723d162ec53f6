import { useMemo, useState, type CSSProperties } from "react";
import { CopyButton, PrimaryButton, SecondaryButton, TextArea, TextInput, ToolSection } from "../../../frame/widgets";
import { readListEntries } from "../listEntries";
import {
  TEAM_COUNT_HINT,
  makeTeams,
  membersText,
  namesEnteredText,
  readTeamCount,
  reshuffleTeams,
  teamColour,
  teamsCopyText,
  type Team,
} from "./teams";

const NAMES_LABEL = "Names (one per line)";
const TEAM_COUNT_LABEL = "Number of Teams";

export default function TeamGenerator() {
  const [namesText, setNamesText] = useState("");
  const [teamCountText, setTeamCountText] = useState("2");
  const [teams, setTeams] = useState<readonly Team[]>();
  const names = useMemo(() => readListEntries(namesText), [namesText]);

  const generate = () => {
    if (names.length > 0) setTeams(makeTeams(names, readTeamCount(teamCountText, names.length)));
  };

  return (
    <div className="tool-stack">
      <ToolSection label={NAMES_LABEL}>
        <TextArea
          aria-label={NAMES_LABEL}
          rows={8}
          placeholder="Alice Bob Charlie Diana Eve Frank Grace Henry"
          value={namesText}
          onValueChange={setNamesText}
        />
        {names.length > 0 && <p className="random-picker-name-count">{namesEnteredText(names.length)}</p>}
      </ToolSection>
      <ToolSection label={TEAM_COUNT_LABEL}>
        <TextInput
          type="number"
          aria-label={TEAM_COUNT_LABEL}
          className="random-picker-narrow-field"
          min={TEAM_COUNT_HINT.min}
          max={TEAM_COUNT_HINT.max}
          step={1}
          value={teamCountText}
          onValueChange={setTeamCountText}
        />
      </ToolSection>
      <PrimaryButton onClick={generate}>🎲 Generate Teams</PrimaryButton>
      {teams !== undefined && (
        <ToolSection
          label={`Teams (${teams.length})`}
          actions={
            <>
              <SecondaryButton onClick={() => setTeams(reshuffleTeams(teams))}>🔀 Reshuffle</SecondaryButton>
              <CopyButton text={teamsCopyText(teams)} />
            </>
          }
        >
          <div className="random-picker-teams">
            {teams.map((team) => (
              <TeamCard key={team.number} team={team} />
            ))}
          </div>
        </ToolSection>
      )}
    </div>
  );
}

function TeamCard({ team }: { readonly team: Team }) {
  const colour = { "--random-picker-team-colour": teamColour(team.number) } as CSSProperties;
  return (
    <article className="random-picker-team" style={colour}>
      <header className="random-picker-team-header">
        <span className="random-picker-team-dot" aria-hidden="true" />
        <h3 className="random-picker-team-name">{team.name}</h3>
        <span className="random-picker-team-size">{membersText(team.members.length)}</span>
      </header>
      <ol className="random-picker-team-members">
        {team.members.map((member, index) => (
          <li key={index}>{member}</li>
        ))}
      </ol>
    </article>
  );
}
