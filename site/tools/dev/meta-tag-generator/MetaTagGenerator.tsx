import { useState } from "react";
import {
  CopyButton,
  FieldGroup,
  ResultTextArea,
  Select,
  TextArea,
  TextInput,
  ToolSection,
  type SelectOption,
} from "../../../frame/widgets";
import { EMPTY_META_TAG_FIELDS, type MetaTagFields, type TwitterCardType } from "./metaTags";
import { useMetaTagOutput } from "./useMetaTagOutput";
import "../dev.css";

const CARD_TYPES: readonly SelectOption<TwitterCardType>[] = [
  { value: "summary_large_image", label: "Summary Large Image" },
  { value: "summary", label: "Summary" },
];

type TextFieldName = Exclude<keyof MetaTagFields, "cardType">;

export default function MetaTagGenerator() {
  const [fields, setFields] = useState<MetaTagFields>(EMPTY_META_TAG_FIELDS);
  const output = useMetaTagOutput(fields);

  const field = (name: TextFieldName) => ({
    value: fields[name],
    onValueChange: (value: string) => setFields((current) => ({ ...current, [name]: value })),
    spellCheck: false,
  });

  return (
    <div className="tool-stack">
      <div className="devcmp-columns">
        <div className="tool-stack">
          <ToolSection label="Basic SEO">
            <FieldGroup label="Title">
              <TextInput {...field("title")} />
            </FieldGroup>
            <FieldGroup label="Description">
              <TextArea rows={2} {...field("description")} />
            </FieldGroup>
            <FieldGroup label="Keywords">
              <TextInput placeholder="comma, separated" {...field("keywords")} />
            </FieldGroup>
            <FieldGroup label="Author">
              <TextInput {...field("author")} />
            </FieldGroup>
          </ToolSection>
          <ToolSection label="Social Media (Open Graph & Twitter)">
            <FieldGroup label="OG Title (Optional)">
              <TextInput placeholder="Defaults to Title" {...field("openGraphTitle")} />
            </FieldGroup>
            <FieldGroup label="OG Description (Optional)">
              <TextArea rows={2} placeholder="Defaults to Description" {...field("openGraphDescription")} />
            </FieldGroup>
            <FieldGroup label="Image URL">
              <TextInput placeholder="https://..." {...field("imageUrl")} />
            </FieldGroup>
            <FieldGroup label="Site URL">
              <TextInput placeholder="https://..." {...field("siteUrl")} />
            </FieldGroup>
            <FieldGroup label="Twitter Card Type">
              <Select
                value={fields.cardType}
                options={CARD_TYPES}
                onValueChange={(cardType) => setFields((current) => ({ ...current, cardType }))}
              />
            </FieldGroup>
          </ToolSection>
        </div>
        <div className="devcmp-sticky">
          <ToolSection label="Generated HTML">
            <ResultTextArea text={output} rows={18} wrap="off" monospace aria-label="Generated HTML" />
            <CopyButton text={output} primary className="devcmp-copy">
              Copy Meta Tags
            </CopyButton>
          </ToolSection>
        </div>
      </div>
    </div>
  );
}
