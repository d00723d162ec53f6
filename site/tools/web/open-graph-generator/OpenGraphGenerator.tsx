import { useState } from "react";
import {
  CopyButton,
  FieldGroup,
  ResultTextArea,
  Select,
  TextArea,
  TextInput,
  ToolSection,
  TwoColumnRow,
  type SelectOption,
} from "../../../frame/widgets";
import {
  DESCRIPTION_MAX_LENGTH,
  INITIAL_OPEN_GRAPH_FIELDS,
  openGraphTags,
  TITLE_MAX_LENGTH,
  type OpenGraphFields,
  type OpenGraphType,
} from "./openGraph";
import { OpenGraphPreview } from "./OpenGraphPreview";
import "../web.css";

const TYPES: readonly SelectOption<OpenGraphType>[] = [
  { value: "website", label: "Website" },
  { value: "article", label: "Article" },
  { value: "product", label: "Product" },
];

type TextFieldName = Exclude<keyof OpenGraphFields, "type">;

export default function OpenGraphGenerator() {
  const [fields, setFields] = useState<OpenGraphFields>(INITIAL_OPEN_GRAPH_FIELDS);
  const tags = openGraphTags(fields);

  const field = (name: TextFieldName, placeholder: string) => ({
    value: fields[name],
    placeholder,
    onValueChange: (value: string) => setFields((current) => ({ ...current, [name]: value })),
  });

  return (
    <div className="tool-stack">
      <ToolSection label="Page Information">
        <FieldGroup label="Title">
          <TextInput maxLength={TITLE_MAX_LENGTH} {...field("title", "e.g. My Awesome Page")} />
          <p className="web-counter">{fields.title.length}/95 characters</p>
        </FieldGroup>
        <FieldGroup label="Description">
          <TextArea
            rows={3}
            maxLength={DESCRIPTION_MAX_LENGTH}
            {...field("description", "e.g. A brief description of the page content")}
          />
          <p className="web-counter">{fields.description.length}/200 characters</p>
        </FieldGroup>
        <TwoColumnRow>
          <FieldGroup label="URL">
            <TextInput type="url" spellCheck={false} {...field("url", "https://example.com/page")} />
          </FieldGroup>
          <FieldGroup label="Image URL">
            <TextInput type="url" spellCheck={false} {...field("imageUrl", "https://example.com/image.jpg")} />
          </FieldGroup>
        </TwoColumnRow>
        <TwoColumnRow>
          <FieldGroup label="Site Name">
            <TextInput {...field("siteName", "e.g. My Website")} />
          </FieldGroup>
          <FieldGroup label="Type">
            <Select
              value={fields.type}
              options={TYPES}
              onValueChange={(type) => setFields((current) => ({ ...current, type }))}
            />
          </FieldGroup>
        </TwoColumnRow>
        <FieldGroup label="Locale">
          <TextInput spellCheck={false} {...field("locale", "e.g. en_US")} />
        </FieldGroup>
      </ToolSection>

      {(fields.title !== "" || fields.description !== "") && (
        <ToolSection label="Preview">
          <OpenGraphPreview fields={fields} />
        </ToolSection>
      )}

      <ToolSection label="Generated Meta Tags">
        <ResultTextArea text={tags} rows={10} monospace spellCheck={false} aria-label="Generated Meta Tags" />
        <CopyButton text={tags} showCopied primary className="web-copy">
          Copy Meta Tags
        </CopyButton>
      </ToolSection>
    </div>
  );
}
