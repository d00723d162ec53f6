import { FieldGroup, Select, SliderField, ToolSection } from "../../../frame/widgets";
import {
  backgroundNames,
  colorSchemeNames,
  fontNames,
  maxWordsRange,
  wordCloudTexts,
  type WordCloudOptions,
} from "./wordCloudOptions";

interface WordCloudOptionsSectionProps {
  readonly options: WordCloudOptions;
  readonly onOptionsChange: (options: WordCloudOptions) => void;
}

const asOptions = <Name extends string>(names: readonly Name[]) => names.map((name) => ({ value: name, label: name }));

export function WordCloudOptionsSection({ options, onOptionsChange }: WordCloudOptionsSectionProps) {
  const change = (changes: Partial<WordCloudOptions>) => onOptionsChange({ ...options, ...changes });
  return (
    <ToolSection label={wordCloudTexts.optionsHeading}>
      <div className="word-cloud-options">
        <SliderField
          label={`${wordCloudTexts.maxWordsPrefix}${options.maxWords}`}
          value={options.maxWords}
          min={maxWordsRange.min}
          max={maxWordsRange.max}
          onValueChange={(maxWords) => change({ maxWords })}
        />
        <FieldGroup label={wordCloudTexts.colorSchemeLabel}>
          <Select
            value={options.colorScheme}
            options={asOptions(colorSchemeNames)}
            onValueChange={(colorScheme) => change({ colorScheme })}
          />
        </FieldGroup>
        <FieldGroup label={wordCloudTexts.backgroundLabel}>
          <Select
            value={options.background}
            options={asOptions(backgroundNames)}
            onValueChange={(background) => change({ background })}
          />
        </FieldGroup>
        <FieldGroup label={wordCloudTexts.fontLabel}>
          <Select value={options.font} options={asOptions(fontNames)} onValueChange={(font) => change({ font })} />
        </FieldGroup>
      </div>
    </ToolSection>
  );
}
